// The scene in which one game is played, from the deal to the level-end screen. Bodies are in round/, one file for
// each concern.
#pragma once

#include "Prelude.h"
#include "game/UI/daily/UI_PrizeDrawLayerDelegate.h"
#include "game/UI/finish/FinishDelegates.h"
#include "game/scene/GameDelegate.h"
#include "game/scene/PropDelegates.h"
#include "game/scene/SceneLayers.h"

class GameAnimLayer;
class GameMapLayer;
class GameTestInfoLayer;
class GameUILayer;
class MaskMultipleLayer;
class PropButton;
class QHBgLayer;
struct MergeEndInfo;

class GameScene : public Scene,
                  GameDelegate,
                  UI_GameFinishLayerDelegate,
                  UI_LevelUpDelegate,
                  UI_EndShowRewardDelegate,
                  UI_BestLayerDelegate,
                  BuyChangeCntDelegate,
                  UI_PrizeDrawLayerDelegate,
                  UI_FinishGetStarDelegate,
                  BuyHammerCntDelegate {
public:
    // Takes the start parameters left in GameDelegate.
    static GameScene* create() { return make<GameScene>(); }
    bool init();
    void update(float dt) override;

    // Unless forced, a game that is never saved leaves the stored one alone.
    static void ClearGameData(bool force);

    // ---- GameDelegate ----

    void SaveGameData() override;
    void BookReborn() override;
    void DoReborn() override;
    void DoNotReborn() override;
    void DoGameOver() override;
    void HideBonus() override {}
    Vec2 GetTopGemIconPos() override;
    Vec2 GetBonusIconPos() override;
    Vec2 getBagWorldPos() override;
    Vec2 getPropTipsPos() override { return m_hintButtonPos; }

    // ---- What the dialogs report ----

    void GameFinishLayerCloseCall(bool videoUnclaimed, bool showFinishInterstitial) override;
    void starGetFinishCall(Vec2) override { rewardExperience(); }
    void LevelUpSuccess() override { onRewardExpEnd(); }
    void RewardEndShow() override;
    void onUIBestLayerClosed() override { showBlocksDropDown(); }
    void getPrizeCall(int) override {}
    void prizeCloseCall(bool claimed, int hintsWon) override;
    void onBuyChangeCntEnd(bool paid) override;
    void onRewardChangeCntVByVideo() override;
    void onBuyHammerCntEnd(bool paid) override;
    void onRewardHammerCntVByVideo() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    // ---- SetUp.cpp ----

    void addBackground();
    void initFlyCoinNode();
    void takeSavedBoardSize(const json::Value& saved);
    void addBoard();
    void placeBoard();
    void dealFirstBoard(const json::Value& saved);
    void playEnterAnimation();
    void gameStart();
    void showGameStartAnim();
    void showMapStartAni();

    // ---- Notices.cpp ----

    void observeApplication();
    void observeBoard();
    void onDialogPopEvent() { ++m_openDialogCount; }
    void onDialogCloseEvent() { --m_openDialogCount; }
    void onChangeBgEvent();
    void onNoticeUpdateGameTheme();
    void onNoticeAppWillEnterForeground();
    void onNoticeCoinRefresh();
    void onNoticeFlyCoinsStart();
    void onNoticeFlyCoinsEnd();
    void onGameScoreTargetLayerColsed(bool announced);
    void onNoticePropTipsRefresh() { updateLeftPropCnt(); }
    void onNoticeLeftBottomBarClicked() { onBtnTipsClick(); }
    void onNoticeGameMapTouchBegan() { showNumberTipsBoard(false); }
    void onNoticeUpdateCubeMat();
    void onRefreshLanguageEvent() { refreshLanguage(); }
    void refreshLanguage();

    // ---- Matches.cpp ----

    // Raises the input lock, and lowers it just before `then`.
    void afterLockedWait(float seconds, Callback then);
    Vec2 boardCentre() const;
    void onMergeNumberEnd(const MergeEndInfo& match);
    // Answers where the points were shown.
    Vec2 scoreMatch(const MergeEndInfo& match, bool cleared);
    // Answers whether the combo is a master's.
    bool countCombo(Vec2 where);
    void followCollectMatch(const MergeEndInfo& match, bool cleared);
    void followPlainMatch(const MergeEndInfo& match, bool cleared, bool comboCounted);
    void onNoticeComboAniEnd();
    // Raises the stage and deals the next board if this one is empty. `quiet` leaves out the celebration.
    bool checkStageLevelUp(bool quiet);
    void recordFinishedStage(int stage);
    void dealNextBoard();
    void checkGameOver();
    bool showGameScoreTagetTip(bool announce);

    // ---- Celebration.cpp and Banners.cpp ----

    // What a cleared board earns is paid as it is cleared, and saved with the next board; the banner only shows it.
    struct StageReward {
        int coins = 0, contestItems = 0;
    };
    StageReward payStageReward();
    void showLevelStageDone(StageReward reward);
    void onShowStageLevelOver();
    void showUpdateLevelAnimate();
    // Both answer whether they showed a banner.
    bool checkBreakBestScore(bool atBoardCentre, Vec2 where, bool withSound);
    bool checkSpecialMerge(Vec2 where, int value);
    // The notice carries the Vec2 from which the reward flies.
    void onNoticeComboMasterRewardDialogClosed(const Notice& notice);

    // ---- Saving.cpp ----

    void SaveDocToFile(const json::Value& document);
    void SaveDocToFileChallenge(const json::Value& document);
    void restoreGame(const json::Value& saved);
    void reportSavedState();

    // ---- GameOver.cpp ----

    void gameOver(bool allowRevive);
    void gameOver_C(bool);
    // Opens the revive layer if the player may have one.
    bool offerRevive(bool lenient);
    void playEndLine(Callback then);
    void showGameFailedLayer();
    void showGameFailedLayer_C();
    void showEndOfPlay(Callback afterBanner);
    void showEndBanner(Callback then);
    void redeal();
    void settleContest();
    // Answers whether a dialog opened, whose close goes on with showBlocksDropDown.
    bool showResultDialog();

    // ---- Finish.cpp ----

    void showBlocksDropDown();
    void onBlocksDropDownEnd();
    void rewardExperience();
    void onRewardExpEnd();
    void showFinishLayer();
    void allTaskDisplayFinish();
    // The game shows no interstitial that the player did not ask for.
    void showFinishInterAD() {}
    void FinishStartPlay(bool longPause);
    void leavePostcardLevel(bool won);
    void challegeFinishDone();

    // ---- PrizeWheel.cpp ----

    void onShowBonusEvent();
    void showBonusLayer(Vec2 from, bool guided);
    void withdrawBonusLayer();

    // ---- Props.cpp and Hammer.cpp ----

    void initPropBtns();
    void addItemUseBubble();
    void updateLeftPropCnt(bool = false);
    void moveOutPropBtns();
    void onBtnTipsClick();
    void payForHint();
    void buyChangeCnt();
    void grantBoughtHints();
    void onNoticeGamePropTipsShake();
    void onNoticeGameTipsShake(bool shake);
    void onBtnHammerClicked();
    void onNoticeHammerMove(Vec2 target);
    void onNoticeHammerEnd();
    void removeHammerMask();
    void grantBoughtHammers();

    // ---- IdleTips.cpp ----

    void everySecond();
    bool isPlayerIdle() const;
    void stepItemUseTip(float dt);
    void stepMergeHint(float dt);
    void showNumberTipsBoard(bool show);

    // ---- CollectTargets.cpp and Contest.cpp ----

    void showGameCardeTargetTips(Callback done);
    void onNoticeMatchGameDialogClosed();
    void onNoticeCollectActDialogClose();
    void initCollectActInfo();
    void showCollectRewardAnimate(Vec2 from, bool won, bool openLeaderboard, bool atGameOver);
    void landContestItem(int shownCount);
    void slideContestPanel(bool in);

    // ---- Guide.cpp ----

    void addGuideHeading();
    void onGuideNext();
    void onNoticeUpdateGuideText();
    void createGuideSkipTips();
    void onNoticeSkipGameGuide();

    // ---- TesterTools.cpp ----

    void addTesterTools();
    void onFastPassBtnClick();
    void onBtnNextLevel();
    void onBtnAllSetOne();
    void onBtnTestLast2();
    void onBtnSelectTest();
    void onBtnTestComboMasterReward();
    void onBtnTestComboMaster();
    void onBtnTestLevelEvents();
    void onBtnTestDayEvents();
    void onBtnTestShowGameHis();
    void onBtnTestMergePart();
    void onBtnTestMergeSound();

    // Children that live as long as the scene.
    QHBgLayer* m_background = nullptr;
    GameMapLayer* m_mapLayer = nullptr;
    GameUILayer* m_uiLayer = nullptr;
    GameAnimLayer* m_animLayer = nullptr;
    GameTestInfoLayer* m_testInfoLayer = nullptr;
    Node* m_bgMask = nullptr;
    Node* m_gameOverBlocker = nullptr;
    Node* m_coinBar = nullptr;  // shown only while coins fly
    Node* m_coinIcon = nullptr;
    Label* m_coinLabel = nullptr;

    PropButton* m_hintButton = nullptr;
    PropButton* m_hammerButton = nullptr;  // null when the game has no hammer
    Vec2 m_hintButtonPos;
    Node* m_numberTipsBubble = nullptr;
    Label* m_numberTipsLabel = nullptr;
    WeakRef<MaskMultipleLayer> m_hammerMask;
    WeakRef<Skeleton> m_hammerSpine;

    Node* m_collectActPanel = nullptr;
    Node* m_collectActIcon = nullptr;
    Label* m_collectActCountLabel = nullptr;

    Node* m_skipGuideMenu = nullptr;
    Label* m_guideTitle = nullptr;
    Label* m_guideStepTitle = nullptr;
    WeakRef<Label> m_guideStepTips;
    std::string m_guideStepTipsText;

    Size m_winSize;
    int m_openDialogCount = 0;
    float m_secondTimer = 0, m_numberTipsTimer = 0, m_mergeHintTimer = 0;
    bool m_isGuide = false, m_isActivityGame = false, m_isRestored = false;
    bool m_guideSkipped = false, m_numberTipsShown = false, m_showFinishAdAfterTasks = false;
};
