#include "common/Kit.h"
#include "common/LocalizedDate.h"
#include "game/board/GameMapLayer.h"
#include "game/model/CurrentGame.h"

namespace {

constexpr Color kCream{254, 249, 210}, kBrown{99, 35, 9};
constexpr Outline kDarkBrownOutline{{108, 43, 0}, 2};
constexpr float kFontSize = 32, kInset = 10;

std::string roundTitle() { return fmt::format("{0} {1}", localized("round_title"), model().getStageLevel()); }

std::string targetStageTitle() {
    if (model().getIsChallenge()) return localizedMonthAndDay(model().getChallengeMonth(), model().getChallengeDay());
    return model().isPostCardActivity() ? fmt::format("{0} {1}", localized("level_0"), model().getActivityShowLevel())
                                        : "";
}

std::string targetScoreText() { return QHUtilities::getScoreString(model().getCollectTargetScore(), false); }

std::string levelTypeKey() {
    if (model().getIsNewSpecialGamePlay() && model().getGamePlayModel() == kPlayModelSpecial) {
        return QHUtilities::IsTestEasyNewGamePlay() ? "LevelType6" : "LevelType5";
    }
    return fmt::format("LevelType{}", model().getGamePlayModel() + 1);
}

void rewrite(Label* label, std::string text) {
    label->setFont(LocalizedMgr::getFont());
    label->setText(std::move(text));
}

}  // namespace

void GameMapLayer::initTopLabels() {
    if (model().isCollectTargetScore()) addTargetScore();
    if (model().isCollectCards()) addCollectBar();

    stageLevelLabel =
        add(UIResMgr::creatLabel(roundTitle(), kFontSize, kCream), {.at = point(0.5f, 1), .name = "stageLevelLabel"});
    stageLevelLabel->setOutline(kDarkBrownOutline.color, kDarkBrownOutline.width);
    updateTopStageLevel();
    if (QHUtilities::IsABTestV9_Combo()) {
        comboTitleLabel = add(QHUtilities::font_combo_Yellow(), {.z = 1, .name = "comboTitleLabel"});
        comboValueLabel = add(QHUtilities::font_combo_Yellow(), {.z = 1, .name = "comboValueLabel"});
        comboTitleLabel->setTextWithSpace("C", 0);
        updateComboValue(false);
    }

    levelTypeLabel = add(UIResMgr::creatFontLabel("0", kFontSize, 0, kCream, kDarkBrownOutline),
                         {.at = Vec2{kInset, 0}, .anchor = anchor::kLeft, .name = "levelTypeLabel"});
    standOnTopEdge(levelTypeLabel);

    const bool titled = !model().isCollectMode() && !model().getShouldGuide();
    stageLevelLabel->setVisible(titled);
    levelTypeLabel->setVisible(titled);
}

void GameMapLayer::addTargetScore() {
    targetStageLabel =
        add(UIResMgr::creatStringLabel(targetStageTitle(), kFontSize, 0, kBrown),
            {.at = point(0.5f, 1) + Vec2{0, kInset}, .anchor = anchor::kBottom, .name = "targetStageLabel"});
    targetScoreLabel =
        add(UIResMgr::creatStringLabel(targetScoreText(), kFontSize, 0, kBrown),
            {.at = topRight() + Vec2{-5, kInset}, .anchor = anchor::kBottomRight, .name = "targetScoreLabel"});
    targetScoreLabel->setVisible(false);

    const bool postcard = model().isPostCardActivity();
    targetIconBg = add(Sprite::create(kAssetRoot + (postcard ? "targetIconBg2.png" : "targetIconBg.png")),
                       {.anchor = anchor::kBottomRight});
    const std::string icon = kAssetRoot + (postcard ? "targetIcon2.png" : "targetIcon.png");
    targetProgress = targetIconBg->add(ProgressBar::create(icon, ProgressBar::Fill::BottomToTop),
                                       {.at = targetIconBg->centre(), .name = "targetProgress"});
    updateTargetScorePos();
}

void GameMapLayer::standOnTopEdge(Label* label) const {
    label->setScale(counterScale());
    label->setPositionY(height() + (label->height() / 2 + kInset) * counterScale());
}

void GameMapLayer::updateTopStageLevel() {
    if (!stageLevelLabel) return;
    rewrite(stageLevelLabel, roundTitle());
    standOnTopEdge(stageLevelLabel);
    // The combo counter takes the middle.
    const float halfWidth = stageLevelLabel->scaledSize().width / 2;
    if (QHUtilities::IsABTestV9_Combo()) stageLevelLabel->setPositionX(width() - halfWidth - kInset);
    if (m_stageLevelRightLimit) {
        const float limit = toLocal({*m_stageLevelRightLimit, 0}).x - kInset / getScale();
        stageLevelLabel->setPositionX(std::min(stageLevelLabel->getPositionX(), limit - halfWidth));
    }
}

void GameMapLayer::keepTopStageLevelLeftOf(std::optional<float> worldX) {
    m_stageLevelRightLimit = worldX;
    updateTopStageLevel();
}

void GameMapLayer::updateTopGameModel() {
    if (!levelTypeLabel) return;
    rewrite(levelTypeLabel, localized(levelTypeKey()));
    levelTypeLabel->setKey(levelTypeKey());
    standOnTopEdge(levelTypeLabel);
}

void GameMapLayer::updateTargetStageTop() {
    if (!targetStageLabel) return;
    targetStageLabel->setScale(counterScale());
    targetStageLabel->setPositionY(height() + 5 * counterScale());
}

void GameMapLayer::updateTargetScorePos() {
    if (!targetScoreLabel) return;
    targetScoreLabel->setScale(counterScale());
    targetScoreLabel->setPositionY(height() + kInset);
    targetIconBg->setScale(counterScale());
    targetIconBg->setPosition(targetScoreLabel->getPositionX() - targetScoreLabel->scaledSize().width - 5,
                              height() + kInset);
}

void GameMapLayer::updateTargetProgress() {
    if (!model().isCollectTargetScore() || !targetProgress) return;
    const float percent = model().getScore() * 100 / std::max(model().getCollectTargetScore(), 1);
    targetProgress->stopAllActions();
    targetProgress->run(progressTo(0.3f, std::clamp(percent, 0.0f, 100.0f)));
}

void GameMapLayer::refreshLanguage() {
    if (targetStageLabel) {
        rewrite(targetStageLabel, targetStageTitle());
        rewrite(targetScoreLabel, targetScoreText());
    }
    updateTopStageLevel();
    updateTopGameModel();
    updateTargetStageTop();
    updateTargetScorePos();
}

void GameMapLayer::showTopStageLevel(bool visible) {
    if (stageLevelLabel) stageLevelLabel->setVisible(visible);
}

void GameMapLayer::showTargetScore(bool visible) {
    if (targetScoreLabel) targetScoreLabel->setVisible(visible);
}

Vec2 GameMapLayer::getTopStageLevelPos() const { return stageLevelLabel ? stageLevelLabel->worldPosition() : Vec2{}; }

Vec2 GameMapLayer::getTargetScoreWorldPos() const {
    return targetScoreLabel ? targetScoreLabel->toWorld(targetScoreLabel->centre()) : Vec2{};
}
