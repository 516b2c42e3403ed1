/*
 * Covers the screen with a backdrop, opens a banner after a short wait and then fades in two
 * choices, to continue or to replay. Either choice reports itself, ends the tutorial's game
 * through the shared model and goes to a new game. Replay also lowers the stored guided flag for
 * as long as it takes to make that move. The order matters: the report reads the guide step before
 * the game is ended.
 */
#include "game/scene/GuideFinishLayer.h"

#include "analytics/TAData.h"
#include "common/Kit.h"
#include "game/model/GameModel.h"

namespace {

// The step sent is the current one plus an offset that tells the choices apart: from step 9,
// continuing reports 11 and replaying reports 12.
void reportChoice(int stepsAhead, TaEventBtnType button) {
    constexpr int kDone = 2;
    TAData::SendEventGuide(GameModel::getInstance()->getGuideStep() + stepsAhead, kDone);
    TAData::SendEventButton(button);
}

// The choice starts both hidden and fully transparent, so it has to be shown before the fade can
// be seen.
void fadeInAfter(float seconds, Node* choice) {
    choice->setVisible(false);
    choice->setOpacity(0);
    choice->run(sequence(delay(seconds), show(), fadeIn(0.3f)));
}

}  // namespace

bool GuideFinishLayer::init() {
    setContentSize(winSize());
    add(QHUI::QHPopLayer::createBlocker());
    add(Sprite::create("bg/bg0.jpg"), {.at = centre()})->setContentSize(winSize());
    add(Sprite::create(kAssetRoot + "heizhe.png"), {.at = centre()})->setContentSize(winSize());
    QHUtilities::DoAppearAnim(this, 0, 0.5f, 1);

    auto* banner =
        add(Skeleton::create("spines/spine_ydjs.skel", "spines/spine_ydjs.atlas"), {.at = point(0.5f, 0.75f)});
    banner->setVisible(false);
    add(Skeleton::create("spines/spine_jiesuan.skel", "spines/spine_jiesuan.atlas"),
        {.at = banner->getPosition() + Vec2{0, 80}})
        ->loop("hualizi");
    // Both choices count their delays from here, so the continue button starts to appear about 1
    // second after init() and the replay item at about 1.1 seconds.
    run(sequence(delay(0.5f), call([this, banner] {
                     openBanner(banner);
                     addChoices();
                     QHUtilities::playEffect("sound/jiesuan.mp3");
                 })));
    return true;
}

void GuideFinishLayer::openBanner(Skeleton* banner) {
    if (Node* slot = banner->getSlotNode("zi")) {
        auto* words = UIResMgr::createFontGradientLabel("guide_text_b9", 92, 0, kWhite, {255, 186, 0}, {{75, 30, 0}, 3},
                                                        Shadow{{60, 20, 0}, {0, -2}});
        QHUtils::ScaleLabel(slot->add(words), 500);
    }
    banner->play("open");
    // The looping idle is queued behind the opening on the same track, so it starts when the
    // opening ends.
    banner->addAnimation(0, "idle", true);
    // The skeleton is posed before it becomes visible, so that its first visible frame already
    // belongs to the opening.
    banner->update(0);
    banner->setVisible(true);
}

void GuideFinishLayer::addChoices() {
    m_continueButton = add(makeButton("button_continue", [this] { onBtnContinue(); }, {.outline = {kBlack, 1}}),
                           {.at = point(0.5f, 0.35f), .z = 1});
    fadeInAfter(0.5f, m_continueButton);

    auto* words = UIResMgr::creatFontLabel("guide_replay", 52, 0, {125, 59, 34}, {{255, 243, 214}, 4});
    words->setUnderline(true);
    m_replayItem = add(MenuItem::create(words, [this] { onBtnReplay(); }), {.at = point(0.5f, 0.25f), .z = 2});
    QHUtils::ScaleLabel(m_replayItem, width() * 0.7f);
    fadeInAfter(0.6f, m_replayItem);
}

// Disables both choices before ending the game, so that a second tap, on either one, cannot report
// and end it again.
void GuideFinishLayer::endGuide() {
    m_continueButton->setEnabled(false);
    m_replayItem->setEnabled(false);
    GameModel::getInstance()->gameOver();
}

void GuideFinishLayer::onBtnContinue() {
    reportChoice(2, TaEventBtnType::GuideContinue);
    endGuide();
    QHUtilities::GoToGame();
}

void GuideFinishLayer::onBtnReplay() {
    reportChoice(3, TaEventBtnType::GuideReplay);
    endGuide();
    // The tutorial is due only while the next scene is built, so leaving a replay does not bring it back.
    GameDataService::getGameInstance()->SetGuided(false);
    // The action runs on the scene, not on this node. The flag may be raised only after
    // GoToGame(), or the next scene would find the tutorial already done.
    runningScene()->run(call([] {
        QHUtilities::GoToGame();
        GameDataService::getGameInstance()->SetGuided(true);
    }));
}
