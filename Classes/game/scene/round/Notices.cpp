// What the scene listens to while it is on stage.
#include "common/CoinCounter.h"
#include "game/scene/GameInterface.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/PropButton.h"
#include "game/scene/round/Round.h"

using namespace in_round;

// Observers are registered before gameStart, so notices sent while the game starts already find
// their handlers. The getIsGameStart test keeps a scene that comes back on stage from starting a
// running game a second time.
void GameScene::onEnter() {
    observeApplication();
    observeBoard();
    scheduleUpdate();
    GameInterface::GetInstance()->setDelegate(this);
    if (!model().getIsGameStart()) gameStart();
}

void GameScene::onExit() {
    // The handlers capture a bare this, so they are dropped as the scene leaves the stage; a later
    // notice must not reach it.
    stopObservingAll();
    unscheduleUpdate();
    auto* game = GameInterface::GetInstance();
    // Another scene may have made itself the delegate before this one exits. Clearing without the
    // comparison would cut off that newer scene.
    if (game->getDelegate() == this) game->setDelegate(nullptr);
}

void GameScene::observeApplication() {
    observe(EVENT_DIALOG_POP, [this] { onDialogPopEvent(); });
    observe(EVENT_DIALOG_CLOSE, [this] { onDialogCloseEvent(); });
    observe("EVENT_CHANGE_BG", [this] { onChangeBgEvent(); });
    observe("EVENT_CHANGE_LANGUAGE", [this] { onRefreshLanguageEvent(); });
    observe("EVENT_CHANGE_BLOCK_MAT", [this] { onNoticeUpdateCubeMat(); });
    observe("NOTICE_UPDATE_GAME_THEME", [this] { onNoticeUpdateGameTheme(); });
    observe("NOTIFICATION_APP_ENTER_FOREGROUND", [this] { onNoticeAppWillEnterForeground(); });
    observe("NOTIFICATION_ALLTASKEND_CHANGE", [this] { allTaskDisplayFinish(); });

    observe("NOTIFICATION_COINS_NUM_CHANGE", [this] { onNoticeCoinRefresh(); });
    observe("NOTICE_START_TO_FLY_COINS", [this] { onNoticeFlyCoinsStart(); });
    observe("NOTICE_END_TO_FLY_COINS", [this] { onNoticeFlyCoinsEnd(); });
    observe("NOTIFICATION_PROP_TIPS_NUM_CHANGE", [this] { onNoticePropTipsRefresh(); });
    observe("NOTICE_GAME_PROP_TIPS_SHAKE", [this] { onNoticeGamePropTipsShake(); });
    observe("NOTCIE_LEFT_BAR_CLICKED", [this] { onNoticeLeftBottomBarClicked(); });
    observe("game_show_bonus_layer", [this] { onShowBonusEvent(); });

    observe("NOTICE_GAME_GUIDE_SKIP", [this] { onNoticeSkipGameGuide(); });
    // The notice carries a bool. When it has none, false is passed and the handler returns without
    // doing anything.
    observe("GAME_SCORE_TARGET_TIP_LAYER_CLOSED",
            [this](const Notice& notice) { onGameScoreTargetLayerColsed(notice.valueOr(false)); });
    observe("GAME_MATCH_DIALOG_CLOSED", [this] { onNoticeMatchGameDialogClosed(); });
    // The test group is read once per entry, so a change while the scene is on stage takes effect
    // at the next onEnter.
    if (QHUtilities::IsABTestV15_C()) {
        observe("NOTICE_COLLECT_ACT_DIALOG_CLOSE", [this] { onNoticeCollectActDialogClose(); });
    }
}

void GameScene::observeBoard() {
    // The payload comes as a pointer that is null when the notice holds no MergeEndInfo; such a
    // notice is ignored. The hammer's Vec2 below is handled the same way.
    observe(kNoticeMergeEnd, [this](const Notice& notice) {
        if (const auto* match = notice.get<MergeEndInfo>()) onMergeNumberEnd(*match);
    });
    // A notice without a value counts as false, which stops the hint button's shaking.
    observe(kNoticeShakeTips, [this](const Notice& notice) { onNoticeGameTipsShake(notice.valueOr(false)); });
    observe(kNoticeGuideText, [this] { onNoticeUpdateGuideText(); });
    observe(kNoticeMapTouchBegan, [this] { onNoticeGameMapTouchBegan(); });
    observe(kNoticeSaveWanted, [this] { SaveGameData(); });

    if (QHUtilities::IsABTestV9_Combo()) {
        observe("NOTICE_COMBOMASTER_LAYER_CLOSED",
                [this](const Notice& notice) { onNoticeComboMasterRewardDialogClosed(notice); });
        observe(kNoticeComboEnd, [this] { onNoticeComboAniEnd(); });
    }
    // initPropBtns creates the hammer button under the same condition, so the hammer's notices and
    // its button come together.
    if (model().isNewGamePlayHammer()) {
        observe(kNoticeHammerMove, [this](const Notice& notice) {
            if (const auto* target = notice.get<Vec2>()) onNoticeHammerMove(*target);
        });
        observe(kNoticeHammerEnd, [this] { onNoticeHammerEnd(); });
    }
}

void GameScene::onChangeBgEvent() {
    QHUtilities::RefreshBg(m_background);
    m_mapLayer->onRefreshBg();
}

void GameScene::onNoticeUpdateGameTheme() {
    onChangeBgEvent();
    m_mapLayer->updateGameTheme();
}

void GameScene::onNoticeUpdateCubeMat() { m_mapLayer->updateAllCubeMat(); }

void GameScene::onNoticeAppWillEnterForeground() {
    // What is handed over is a point in time, milliseconds since the epoch, not a duration.
    m_mapLayer->setTouingDelayTime(QHUtils::GetTimeSinceEpoch(TimePrecision::Milliseconds));
}

void GameScene::onNoticeCoinRefresh() { coin_counter::showBalance(m_coinLabel); }

void GameScene::onNoticeFlyCoinsStart() {
    // An earlier onNoticeFlyCoinsEnd may still have its delayed hide pending. Left running, it
    // would hide the strip in the middle of the new flight.
    m_coinBar->stopAllActions();
    m_coinBar->setVisible(true);
    // During play the HUD's own strip lies right under this one.
    m_coinBar->setOpacity(model().getIsGameOver() ? 255 : 0);
}

void GameScene::onNoticeFlyCoinsEnd() {
    // Stopping first means that a second end notice restarts the half second, so the strip hides
    // 0.5 s after the last one.
    m_coinBar->stopAllActions();
    m_coinBar->run(sequence(delay(0.5f), hide()));
}

void GameScene::onGameScoreTargetLayerColsed(bool announced) {
    // For a target-score game showGameStartAnim only opens the tip; the start animation of the
    // board is left to this handler and runs once the tip reports true.
    if (!announced) return;
    m_mapLayer->showTargetScore(true);
    showMapStartAni();
}

void GameScene::refreshLanguage() {
    const std::string font = LocalizedMgr::getFont();
    m_uiLayer->refreshLanguage();
    m_mapLayer->refreshLanguage();
    m_numberTipsLabel->setFont(font);
    m_numberTipsLabel->setText(localized("itemUseGuide"));
    // The new text can be longer or shorter than the old one, so it is fitted again to the limits
    // addItemUseBubble used: 91% of the bubble's width and a height of 160. A bubble 400 wide
    // gives the text 364.
    QHUtilities::ScaleNodeHV(m_numberTipsLabel, m_numberTipsBubble->width() * 0.91f, 160);
    m_hintButton->setFont(font);
    updateLeftPropCnt();
    m_coinLabel->setFont(font);
    // Writes the balance again, now that the label has its new font.
    onNoticeCoinRefresh();
}

Vec2 GameScene::GetTopGemIconPos() { return m_coinIcon->worldPosition(); }
Vec2 GameScene::GetBonusIconPos() { return m_uiLayer->getBonusBtnWorldPos(); }
Vec2 GameScene::getBagWorldPos() { return m_uiLayer->getBagWorldPos(); }
