// The prop buttons, and using and buying hints.
#include "analytics/TAData.h"
#include "game/scene/BuyChangeCntDialog.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/PropButton.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

constexpr int kHintsPerPurchase = 3;
// The single and the endless shake share this tag, so stopShaking ends whichever is running.
constexpr int kShakeTag = 1000;

Action shakeOnce() { return sequence(scaleTo(0.1f, 1.2f), scaleTo(0.15f, 0.8f), scaleTo(0.1f, 1)); }

void stopShaking(Node* button) {
    button->stopAction(kShakeTag);
    // An action stopped halfway leaves the button anywhere between 0.8 and 1.2 of its size, so the
    // scale is put back by hand.
    button->setScale(1);
}

}  // namespace

// Needs m_uiLayer, whose bottom bar gives the position. m_hintButtonPos stays the middle of the
// bar even when the hint button moves: with a hammer the two stand 100 to either side of it, and
// the bubble stays centred above the pair. Without that mode m_hammerButton is not created, hence
// the null tests in other methods.
void GameScene::initPropBtns() {
    const Rect bar = m_uiLayer->getBottomRect();
    m_hintButtonPos = {bar.width / 2, QHUtilities::GetBannerAndSafeHeight(false) + bar.height / 2 + 10};
    m_hintButton = add(PropButton::create("daoju_dengpao.png", [this] { onBtnTipsClick(); }),
                       {.at = m_hintButtonPos, .z = scene_z::kHud, .name = "hintButton"});
    m_hintButton->setVisible(!m_isGuide);
    addItemUseBubble();
    if (!model().isNewGamePlayHammer()) return;

    m_hintButton->setPositionX(m_hintButtonPos.x - 100);
    m_hammerButton = add(PropButton::create("v7/btn_chuizi.png", [this] { onBtnHammerClicked(); }),
                         {.at = m_hintButtonPos + Vec2{100, 0}, .z = scene_z::kHud, .name = "hammerButton"});
    m_hammerButton->setVisible(!m_isGuide);
}

// Must follow the creation of the hint button, whose height sets how far up the bubble sits. Its z
// is one above the blocker's, so the blocker does not cover it.
void GameScene::addItemUseBubble() {
    m_numberTipsBubble = add(Sprite::create(kAssetRoot + "paizi.png"),
                             {.at = m_hintButtonPos + Vec2{0, m_hintButton->addButtonHeight() / 2 + 20},
                              .z = scene_z::kBlocker + 1,
                              .anchor = anchor::kBottom});
    m_numberTipsBubble->setVisible(false);
    const float textWidth = m_numberTipsBubble->width() * 0.91f;
    m_numberTipsLabel = m_numberTipsBubble->add(UIResMgr::creatFontLabel("itemUseGuide", 30, textWidth, {156, 77, 18}),
                                                {.at = m_numberTipsBubble->point(0.5f, 1) - Vec2{0, 90}});
    QHUtilities::ScaleNodeHV(m_numberTipsLabel, textWidth, 160);
}

// The bool parameter is ignored.
void GameScene::updateLeftPropCnt(bool) {
    m_hintButton->showStock(player().getGamePropTipsNum());
    if (m_hammerButton) m_hammerButton->showStock(player().getPropHammerCount());
}

void GameScene::moveOutPropBtns() {
    m_hintButton->moveOut();
    if (m_hammerButton) m_hammerButton->moveOut();
}

void GameScene::onBtnTipsClick() {
    // These two calls come before the canOperator test, so a tap that is then refused is recorded
    // as well.
    model().resetAbBreakTime();
    model().recordOperatorTimeSpace();
    if (!model().canOperator() || m_mapLayer->isForcingMerge()) return;
    showNumberTipsBoard(false);

    // A hint stays paid for until the next match.
    const bool isPaid = model().getIsTiping();
    // With a stock of 1, the first tap takes it to 0 and sets the tiping flag; a second tap before
    // the next match finds isPaid true and skips this branch despite the empty stock. Only an
    // unpaid tap at 0 leads to the purchase dialog.
    if (!isPaid && player().getGamePropTipsNum() < 1) {
        buyChangeCnt();
        playButtonSound();
        return;
    }
    // The old selection and hint animation go before the search, so the new hint does not appear
    // beside them.
    m_mapLayer->clearMapSelect();
    m_mapLayer->clearHintAnimate();
    // A search that finds nothing returns here, before payment, so the player loses no hint.
    if (!m_mapLayer->showMergeTips(kNoCell, kNoCell, true)) return;

    if (!isPaid) payForHint();
    model().setIsTiping(true);
    updateLeftPropCnt();
    SaveGameData();
    QHUtilities::playEffect("sound/btnTips.mp3");
    if (QHUtilities::IsABTestV6_B()) QHUtilities::runVibrate(this, 0, 2, 50, 10, 127);
}

// Does not check the stock itself: the caller must have made sure that at least one hint is left.
// The use is counted both for the player and for the current game.
void GameScene::payForHint() {
    player().setGamePropTipsNum(player().getGamePropTipsNum() - 1);
    player().addGamePropTipsUsedTimes();
    player().addUsePropNum();
    model().setUseTipsCnt(model().getUseTipsCnt() + 1);
    model().setRoundUseTips(model().getRoundUseTips() + 1);

    // The properties are set after the deduction and before the event is sent, so they hold the
    // new stock: with 3 hints before the tap, last_tool is 2.
    auto& properties = TAData::getInstance()->user.set;
    properties.used_tool.setValue(player().getGamePropTipsUsedTimes());
    properties.last_tool.setValue(player().getGamePropTipsNum());
    TAData::SendEventPropUsed(model().TaGetGameBaseEventData(), model().getStageLevel(), model().getUseTipsCnt());
}

// The dialog is given the number of purchases so far, which grantBoughtHints raises, so each
// purchase changes what the next dialog receives.
void GameScene::buyChangeCnt() {
    auto* dialog = add(UI_Creator::createBuyChangeDialog(model().getBuyChangeCnt()), {.z = scene_z::kBanner});
    if (dialog) dialog->setDelegate(this);
}

void GameScene::onBuyChangeCntEnd(bool paid) {
    // Without payment nothing is granted or counted, and the HUD's showAddGem takes over.
    if (!paid) return m_uiLayer->showAddGem(false);
    model().setBuyPropTipsCoin(model().getBuyPropTipsCoin() + 1);
    grantBoughtHints();
}

void GameScene::onRewardChangeCntVByVideo() {
    model().setBuyPropTipsVideo(model().getBuyPropTipsVideo() + 1);
    grantBoughtHints();
}

// Shared end of the coin and the video purchase; each caller first raises its own counter. A stock
// of 0 becomes 3, and the save comes last so that it follows every change.
void GameScene::grantBoughtHints() {
    model().setBuyChangeCnt(model().getBuyChangeCnt() + 1);
    player().setGamePropTipsNum(player().getGamePropTipsNum() + kHintsPerPurchase);
    updateLeftPropCnt();
    SaveGameData();
}

// Shakes once. It also ends an endless shake, which does not resume by itself.
void GameScene::onNoticeGamePropTipsShake() {
    stopShaking(m_hintButton);
    m_hintButton->run(shakeOnce().tagged(kShakeTag));
}

void GameScene::onNoticeGameTipsShake(bool shake) {
    stopShaking(m_hintButton);
    // While the tips bubble is shown the button stays still, even when a shake is asked for.
    if (!shake || m_numberTipsShown) return;
    // One round lasts 0.35 s of movement and 2 s of rest. The counter below goes up once per
    // start, not once per round.
    m_hintButton->run(forever(sequence(shakeOnce(), delay(2))).tagged(kShakeTag));
    player().setBtnTipsShakeTimes(player().getBtnTipsShakeTimes() + 1);
}
