/*
 * Places the labels along the board's top edge and keeps their text, size and position in step
 * with level, language and board scale. build() makes only what the current game needs, and the
 * update methods return early when their label is missing. Most labels are scaled against the
 * board's own scale, so they have to be updated again after the board is rescaled. The BoardHud
 * methods at the end pass calls on to the top bar.
 */
#include "common/Kit.h"
#include "common/LocalizedDate.h"
#include "game/board/BoardGeometry.h"
#include "game/board/top/BoardHud.h"
#include "game/model/CurrentGame.h"

namespace {

constexpr Color kCream{254, 249, 210}, kBrown{99, 35, 9};
constexpr Outline kDarkBrownOutline{{108, 43, 0}, 2};
constexpr float kFontSize = 32, kInset = 10;

std::string roundTitle() { return fmt::format("{0} {1}", localized("round_title"), model().getStageLevel()); }

std::string targetStageTitle() {
    // A challenge shows its date even if the game is also a postcard activity. Other games get an
    // empty title.
    if (model().getIsChallenge()) return localizedMonthAndDay(model().getChallengeMonth(), model().getChallengeDay());
    return model().isPostCardActivity() ? fmt::format("{0} {1}", localized("level_0"), model().getActivityShowLevel())
                                        : "";
}

std::string targetScoreText() { return QHUtilities::getScoreString(model().getCollectTargetScore(), false); }

std::string levelTypeKey() {
    // Both conditions must hold for the two special keys. Otherwise the key is the play model plus
    // one, so model 0 reads "LevelType1".
    if (model().getIsNewSpecialGamePlay() && model().getGamePlayModel() == kPlayModelSpecial) {
        return QHUtilities::IsTestEasyNewGamePlay() ? "LevelType6" : "LevelType5";
    }
    return fmt::format("LevelType{}", model().getGamePlayModel() + 1);
}

void rewrite(Label* label, std::string text) {
    // The font is set along with the text because a change of language can change both.
    label->setFont(LocalizedMgr::getFont());
    label->setText(std::move(text));
}

}  // namespace

void TopBar::build(CollectBar& collectBar) {
    // The target labels and the card bar depend on the game's goal; the stage and type labels are
    // made in each game.
    if (model().isCollectTargetScore()) addTargetScore();
    if (model().isCollectCards()) collectBar.build();

    stageLevelLabel = m_board.add(UIResMgr::creatLabel(roundTitle(), kFontSize, kCream),
                                  {.at = m_board.point(0.5f, 1), .name = "stageLevelLabel"});
    stageLevelLabel->setOutline(kDarkBrownOutline.color, kDarkBrownOutline.width);
    updateStageLevel();
    if (QHUtilities::IsABTestV9_Combo()) {
        comboTitleLabel = m_board.add(QHUtilities::font_combo_Yellow(), {.z = 1, .name = "comboTitleLabel"});
        comboValueLabel = m_board.add(QHUtilities::font_combo_Yellow(), {.z = 1, .name = "comboValueLabel"});
        comboTitleLabel->setTextWithSpace("C", 0);
        // Both combo labels must exist by now, since the update lays them out as a pair.
        updateComboValue(false);
    }

    // The "0" stays until updateGameModel() writes the real name.
    levelTypeLabel = m_board.add(UIResMgr::creatFontLabel("0", kFontSize, 0, kCream, kDarkBrownOutline),
                                 {.at = Vec2{kInset, 0}, .anchor = anchor::kLeft, .name = "levelTypeLabel"});
    standOnTopEdge(levelTypeLabel);

    const bool titled = !model().isCollectMode() && !model().getShouldGuide();
    // The labels are made even when hidden, so showStageLevel() can bring the stage label back
    // later.
    stageLevelLabel->setVisible(titled);
    levelTypeLabel->setVisible(titled);
}

void TopBar::addTargetScore() {
    targetStageLabel = m_board.add(
        UIResMgr::creatStringLabel(targetStageTitle(), kFontSize, 0, kBrown),
        {.at = m_board.point(0.5f, 1) + Vec2{0, kInset}, .anchor = anchor::kBottom, .name = "targetStageLabel"});
    targetScoreLabel = m_board.add(
        UIResMgr::creatStringLabel(targetScoreText(), kFontSize, 0, kBrown),
        {.at = m_board.topRight() + Vec2{-5, kInset}, .anchor = anchor::kBottomRight, .name = "targetScoreLabel"});
    // The hidden score label still matters: updateTargetScore() places the icon by its position
    // and width.
    targetScoreLabel->setVisible(false);

    const bool postcard = model().isPostCardActivity();
    targetIconBg = m_board.add(Sprite::create(kAssetRoot + (postcard ? "targetIconBg2.png" : "targetIconBg.png")),
                               {.anchor = anchor::kBottomRight});
    const std::string icon = kAssetRoot + (postcard ? "targetIcon2.png" : "targetIcon.png");
    // The bar is a child of the icon's background, so it moves and scales with it.
    targetProgress = targetIconBg->add(ProgressBar::create(icon, ProgressBar::Fill::BottomToTop),
                                       {.at = targetIconBg->centre(), .name = "targetProgress"});
    updateTargetScore();
}

float TopBar::counterScale() const { return counterScaleOf(m_board); }

void TopBar::standOnTopEdge(Label* label) const {
    label->setScale(counterScale());
    // The label stands by its middle, so half its height is added to the inset and both are
    // scaled. With a board 800 high, a label 40 high and a scale of 2, y is 800 + 30 * 2 = 860,
    // which leaves 20 below the label.
    label->setPositionY(m_board.height() + (label->height() / 2 + kInset) * counterScale());
}

void TopBar::updateStageLevel() {
    if (!stageLevelLabel) return;
    rewrite(stageLevelLabel, roundTitle());
    standOnTopEdge(stageLevelLabel);
    // The combo counter takes the middle.
    const float halfWidth = stageLevelLabel->scaledSize().width / 2;
    if (QHUtilities::IsABTestV9_Combo()) stageLevelLabel->setPositionX(m_board.width() - halfWidth - kInset);
    if (m_stageLevelRightLimit) {
        // The limit is a world position and has to be brought into the board's space. Dividing the
        // inset by the board's scale keeps it at 10 in world units: at 0.5 it is 20 here.
        const float limit = m_board.toLocal({*m_stageLevelRightLimit, 0}).x - kInset / m_board.getScale();
        // The limit can only move the label to the left; one that already ends before it stays.
        stageLevelLabel->setPositionX(std::min(stageLevelLabel->getPositionX(), limit - halfWidth));
    }
}

void TopBar::keepStageLevelLeftOf(std::optional<float> worldX) {
    // The limit is stored, so later text or scale updates respect it too. An empty value lifts it.
    m_stageLevelRightLimit = worldX;
    updateStageLevel();
}

void TopBar::updateGameModel() {
    if (!levelTypeLabel) return;
    rewrite(levelTypeLabel, localized(levelTypeKey()));
    levelTypeLabel->setKey(levelTypeKey());
    standOnTopEdge(levelTypeLabel);
}

void TopBar::updateTargetStage() {
    if (!targetStageLabel) return;
    targetStageLabel->setScale(counterScale());
    targetStageLabel->setPositionY(m_board.height() + 5 * counterScale());
}

void TopBar::updateTargetScore() {
    if (!targetScoreLabel) return;
    targetScoreLabel->setScale(counterScale());
    targetScoreLabel->setPositionY(m_board.height() + kInset);
    targetIconBg->setScale(counterScale());
    // The icon's right edge stands 5 to the left of the score. The score is anchored at its right,
    // so x = 595 and a width of 120 put the icon at 470.
    targetIconBg->setPosition(targetScoreLabel->getPositionX() - targetScoreLabel->scaledSize().width - 5,
                              m_board.height() + kInset);
}

void TopBar::updateTargetProgress() {
    if (!model().isCollectTargetScore() || !targetProgress) return;
    // A target of zero counts as 1 to avoid dividing by zero. A score of 250 out of 1000 gives 25,
    // and a score past the target is held at 100 below.
    const float percent = model().getScore() * 100 / std::max(model().getCollectTargetScore(), 1);
    // Stops the running fill, so that two do not pull the bar towards different values.
    targetProgress->stopAllActions();
    targetProgress->run(progressTo(0.3f, std::clamp(percent, 0.0f, 100.0f)));
}

void TopBar::refreshLanguage() {
    // addTargetScore() makes both labels together, so one test serves for both.
    if (targetStageLabel) {
        rewrite(targetStageLabel, targetStageTitle());
        rewrite(targetScoreLabel, targetScoreText());
    }
    // Positions come after the new texts, because the icon and the stage label are placed by text
    // width.
    updateStageLevel();
    updateGameModel();
    updateTargetStage();
    updateTargetScore();
}

void TopBar::showStageLevel(bool visible) {
    if (stageLevelLabel) stageLevelLabel->setVisible(visible);
}

void TopBar::showTargetScore(bool visible) {
    if (targetScoreLabel) targetScoreLabel->setVisible(visible);
}

Vec2 TopBar::stageLevelPos() const { return stageLevelLabel ? stageLevelLabel->worldPosition() : Vec2{}; }

Vec2 TopBar::targetScoreWorldPos() const {
    // The label is anchored at its bottom right corner, so its centre is converted instead of
    // taking its position.
    return targetScoreLabel ? targetScoreLabel->toWorld(targetScoreLabel->centre()) : Vec2{};
}

BoardHud::BoardHud(Node& board, Node& grid, const CardGrid& cards, const BoardGeometry& geometry,
                   const BoardQueries& queries, AnimationQueue& animations, const DragState& drag)
    : m_board(board),
      m_grid(grid),
      m_cards(cards),
      m_geometry(geometry),
      m_queries(queries),
      m_animations(animations),
      m_drag(drag),
      m_topBar(board),
      m_collectBar(board) {}

void BoardHud::initTopLabels() { m_topBar.build(m_collectBar); }
void BoardHud::updateTopStageLevel() { m_topBar.updateStageLevel(); }
void BoardHud::updateTopGameModel() { m_topBar.updateGameModel(); }
void BoardHud::updateTargetStageTop() { m_topBar.updateTargetStage(); }
void BoardHud::updateTargetScorePos() { m_topBar.updateTargetScore(); }
void BoardHud::updateTargetProgress() { m_topBar.updateTargetProgress(); }
void BoardHud::refreshLanguage() { m_topBar.refreshLanguage(); }
void BoardHud::showTopStageLevel(bool visible) { m_topBar.showStageLevel(visible); }
void BoardHud::showTargetScore(bool visible) { m_topBar.showTargetScore(visible); }
Vec2 BoardHud::getTopStageLevelPos() const { return m_topBar.stageLevelPos(); }
Vec2 BoardHud::getTargetScoreWorldPos() const { return m_topBar.targetScoreWorldPos(); }
