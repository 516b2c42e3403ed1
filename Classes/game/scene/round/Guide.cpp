// What the scene adds to the board's tutorial: the heading, each step's words, skipping, and the finish screen.
#include "analytics/TAData.h"
#include "game/scene/GameAnimLayer.h"
#include "game/scene/GameGuideSkipTipsDialog.h"
#include "game/scene/GuideFinishLayer.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

// Accompanies the tutorial with a heading, a skip button and a title and instruction for each
// step. In the first guide a finished step raises the step number, and the texts are looked up by
// that number when the scene is told to refresh them. After the last step a finish layer opens,
// while skipping stores starting scores, ends the game in the model and goes to a new one.
constexpr int kFirstGameGuide = 0, kSkippedGuide = 2;
constexpr int kStepDone = 2;  // an analytics state
constexpr int kScoreForSkipping = 45;
constexpr Outline kStepOutline{{0, 75, 27}, 2};

struct StepTexts {
    const char* title = "";
    const char* instruction = "";
};

// The index is the guide step, so the order here is the order of play. A title repeated in
// neighbouring rows stays on while the instruction changes.
constexpr StepTexts kSteps[] = {
    {"guideMainTitle1", "guideMainTips1"}, {"guideMainTitle1", "guideMainTips2"}, {"guideMainTitle1", "guideMainTips3"},
    {"guideMainTitle1", "guideMainTips4"}, {"guideMainTitle2", "guideMainTips5"}, {"guideMainTitle2", "guideMainTips6"},
    {"guideMainTitle3", "guideMainTips7"},
};
constexpr int kLastStep = std::ssize(kSteps) - 1;

StepTexts currentStepTexts() {
    const int step = model().getGuideStep();
    // After the last step, 6, the counter moves on to 7; that and other guides get empty texts
    // instead of a read past the table.
    return model().getGuideIndex() == kFirstGameGuide && step >= 0 && step <= kLastStep ? kSteps[step] : StepTexts{};
}

void riseInto(Label* label, Vec2 rest) {
    constexpr Vec2 kRise{0, 300};
    label->stopAllActions();
    label->setOpacity(0);
    // The label starts 300 below its resting place and rises into it: for a rest at 500 it is
    // placed at 200. Stopping the old actions matters because the rise is relative, and a leftover
    // one would add to it.
    label->run(sequence(delay(0.1f), place(rest - kRise), fadeIn(0), easeOut(moveBy(0.5f, kRise), 1.5f)));
}

}  // namespace

void GameScene::addGuideHeading() {
    auto* word = UIResMgr::creatFontLabel("button_skip", 36, 0, {158, 94, 58});
    auto* skip = MenuItem::create(word, [this] { createGuideSkipTips(); });
    skip->setAnchor(anchor::kLeft);
    const float y = m_winSize.height - QHUtilities::GetSafeHeightTop() - word->height() / 2 - 30;
    m_skipGuideMenu = m_animLayer->add(Menu::create(skip), {.at = Vec2{35, y}});

    m_guideTitle = m_animLayer->add(UIResMgr::creatFontLabel("guide_title1_0", 36, 0, {125, 59, 34}));
    // Half of both heights and a gap of 5 put the title right under the skip word.
    m_guideTitle->setPosition(m_winSize.width / 2, y - word->height() / 2 - m_guideTitle->height() / 2 - 5);
    QHUtils::ScaleLabel(m_guideTitle, m_winSize.width * 0.95f);
}

void GameScene::onGuideNext() {
    const int guide = model().getGuideIndex();
    if (guide == kFirstGameGuide) {
        // Checked before the step is raised, so finishing step 6 opens the layer.
        if (model().getGuideStep() >= kLastStep) add(GuideFinishLayer::create(), {.z = scene_z::kBanner});
        model().setGuideStep(model().getGuideStep() + 1);
    }
    m_mapLayer->onGuideNext(guide, model().getGuideStep());
    model().TaEventGuide(kStepDone);
}

void GameScene::onNoticeUpdateGuideText() {
    if (!m_isGuide) return;
    const StepTexts keys = currentStepTexts();
    const std::string title = localized(keys.title), instruction = localized(keys.instruction);
    // Repeated notices with the same words leave the labels alone; otherwise each would start the
    // rise again. Both texts are compared because several steps share a title.
    if (m_guideStepTitle && m_guideStepTitle->getText() == title && m_guideStepTipsText == instruction) return;

    const Vec2 row{m_winSize.width / 2, m_mapLayer->getGridWorldPos(5, 0).y};
    const float room = m_mapLayer->scaledSize().width * 0.9f;
    if (!m_guideStepTitle) {
        m_guideStepTitle = add(UIResMgr::creatFontLabel("", 52, 0, kWhite, kStepOutline), {.z = scene_z::kAnimations});
    }
    m_guideStepTitle->setText(title);
    m_guideStepTitle->setKey(keys.title);
    QHUtils::ScaleLabel(m_guideStepTitle, room);
    riseInto(m_guideStepTitle, row - Vec2{0, 20});

    // The instruction is built anew for each text, while the title label above is kept and only
    // refilled.
    if (m_guideStepTips) m_guideStepTips->removeFromParent();
    m_guideStepTipsText = instruction;
    m_guideStepTips = add(RichLabel::createFontLabel(keys.instruction, 36, room, kWhite, kStepOutline),
                          {.z = scene_z::kAnimations, .anchor = anchor::kTop});
    m_guideStepTips->setLineHeight(40);
    QHUtilities::ScaleNodeHV(m_guideStepTips, room, 150);
    riseInto(m_guideStepTips, row - Vec2{0, 70});
}

void GameScene::createGuideSkipTips() {
    // While input is locked the press is dropped.
    if (!model().canOperator()) return;
    showOverScene(GameGuideSkipTipsDialog::create(), scene_z::kSkipDialog);
    TAData::SendEventButton(TaEventBtnType::GuideSkip);
}

void GameScene::onNoticeSkipGameGuide() {
    // Only the first notice counts, so a second one cannot end the game and leave the scene twice.
    if (std::exchange(m_guideSkipped, true)) return;
    playButtonSound();
    player().setBestScore(kScoreForSkipping);
    // Today's best is only raised here, so a higher one stays.
    if (player().getDailyBestScore() < kScoreForSkipping) player().setDailyBestScore(kScoreForSkipping, false);
    model().setGuideIndex(kSkippedGuide);
    model().gameOver();
    QHUtilities::GoToGame();
}
