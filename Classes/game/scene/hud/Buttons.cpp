/*
 * Handles taps on the back, coin, pause, prize wheel and bag buttons. Each handler first asks
 * whether the model accepts input and drops the tap if it does not. The back button then also
 * unlocks events that are due, changes the scene and reports the exit.
 */
#include "game/UI/profile/UI_SettingDialog.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "game/events/ActivityManager.h"
#include "game/events/MatchManager.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/WayOut.h"
#include "game/scene/round/Round.h"
#include "platform/ZPUnityGame.h"

using namespace in_round;

namespace {

// A tap shows that the player is there, even when the game cannot act on it.
bool takeTap() {
    if (model().getNeedCheckAdBreak()) model().resetAbBreakTime();
    model().recordOperatorTimeSpace();
    return model().canOperator();
}

void unlockEventsIfDue() {
    // Runs before the way out is chosen, so the managers' initData has been called by the time the
    // hall is created.
    if (!QHUtilities::IsABTestV3_B() || !QHUtilities::CheckActivityAutoUnlock()) return;
    player().setActiveGameOpen(true);
    ActivityManager::instance()->initData();
    if (!QHUtilities::IsABTestV6_E()) MatchManager::instance()->initData();
}

void returnToWhereTheGameBegan() {
    // Postcards are tested first, so a game that is also a challenge returns to the postcards.
    if (model().isPostCardActivity()) return way_out::toPostcards(false);
    if (model().getIsChallenge()) return way_out::toChallengePage(false);
    way_out::toStartPage();
}

}  // namespace

void GameUILayer::onBackBtnClick() {
    if (!takeTap()) return;
    playButtonSound();
    unlockEventsIfDue();
    returnToWhereTheGameBegan();
    model().TAEventGameFinish(GameEndType::Home);
    // A guided game reports level 1, others the play count plus 2: after 5 plays the arguments are
    // 7 and 6.
    const int level = model().getShouldGuide() ? 1 : player().getPlayTimes() + 2;
    ZPUnityGame::onExitLevel(level, level - 1, "");
}

void GameUILayer::showAddGem(bool allowFreeCoins) {
    constexpr int kAskedInGame = 5;
    if (allowFreeCoins && QHUtilities::IsTestSpecialAdChannel()) {
        showOverScene(UI_Creator::createFreeCoinsDialog(kAskedInGame, -1, {}));
    } else {
        showOverScene(UI_IAPNewShopDialog::create({}));
    }
}

void GameUILayer::onAddCoinBtnClick() {
    if (!takeTap()) return;
    showAddGem(true);
    playButtonSound();
}

void GameUILayer::onPauseBtnClick() {
    if (takeTap()) showOverScene(UI_Creator::createSettingDialog(true, model().getPlayTime()));
}

void GameUILayer::onBonusBtnClick() {
    // Asks canOperator directly instead of takeTap, so this tap neither resets the ad break time
    // nor records the operator time.
    if (!model().canOperator()) return;
    Notifications::post("game_show_bonus_layer");
    playButtonSound();
}

void GameUILayer::onBagBtnClick() {
    if (!model().canOperator()) return;
    playButtonSound();
    player().addGameBagNum();
}
