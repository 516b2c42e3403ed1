// The one place through which screens, dialogs and skeleton icons are made. Except for the hall, the caller adds
// what it gets to a parent. Each area of the game holds the bodies of its own operations.
#pragma once

#include "Prelude.h"

class BuyChangeCntDialog;
class GameScene;
class UI_ChallengeTableViewLayer;
class UI_CommonSpineIcon;
class UI_DailyBonusDelegate;
class UI_DailyBonusReward;
class UI_DailyChallengeScene;
class UI_EndShowReward;
class UI_FinishGetStarDelegate;
class UI_LevelUpDelegate;
class UI_PrizeDrawLayerDelegate;
class UI_PrizeReward;
class UI_PrizeRewardDelegate;
class UI_RateDelegate;
class UI_SettingDialog;
class UI_ShareSuccessDelegate;
class UI_StarBoxDelegate;
class UI_UpdateRewardDelegate;
class UI_UpdateTipDelegate;
class UI_VideoReward;
class UI_VideoRewardDelegate;

// How the hall opens.
struct HallEntry {
    int tab = 0;
    // The daily challenge just played, if any.
    int year = 0, month = 0, day = 0;
    bool challengeWon = false;
    bool crossFade = true;
    bool postcardShowReward = false;
    bool postcardEndToHall = false;
};

class UI_Creator {
public:
    // ---- Hall ----

    static constexpr float kHallFadeSeconds = 0.3f;

    // Replaces the running scene.
    static void createHallScene(const HallEntry& entry);
    // Type 0 says that no video is available; the others show how to play.
    static Node* createCommonTipDialog(int type);
    static Node* createExitLayer();

    // ---- Game ----

    static GameScene* createGameScene();
    static BuyChangeCntDialog* createBuyChangeDialog(int boughtSoFar);
    // The revive offer of the player's test group.
    static Node* createResueLayerLayer();
    static Node* createPauseLayer(bool mayShowAd);

    // ---- Level end ----

    static Node* createFinishGetStarDialog(UI_FinishGetStarDelegate* delegate);
    static Node* createStarBoxDialog(UI_StarBoxDelegate* delegate, bool full);
    static UI_VideoReward* createVideoReward(int kind, int amount, Vec2 coinTarget, UI_VideoRewardDelegate* delegate);
    static UI_EndShowReward* createEndShowReward();
    static Node* createUpdateTipDialog(bool forced, Vec2 coinTarget, UI_UpdateTipDelegate* delegate);
    static Node* createUpdateReward(Vec2 coinTarget, UI_UpdateRewardDelegate* delegate);

    // ---- Daily challenge and rewards ----

    static UI_DailyChallengeScene* createDailyChallenge(int year, int month, int day, bool won);
    static UI_ChallengeTableViewLayer* createChallengeTableViewLayer();
    static Node* createDailyBonusDialog(UI_DailyBonusDelegate* delegate, Vec2 coinTarget);
    static UI_DailyBonusReward* createDailyBonusReward(int kind, int count, int day, Vec2 from, Vec2 second,
                                                       Vec2 coinTarget);
    static Node* createPrizeDrawLayer(int placement, int level, UI_PrizeDrawLayerDelegate* delegate, Vec2 coinTarget,
                                      Vec2 from, bool guide);
    static UI_PrizeReward* createPrizeRewardLayer(int kind, int amount, Vec2 flyTarget,
                                                  UI_PrizeRewardDelegate* delegate);

    // ---- Shops ----

    static Node* createFreeCoinsDialog(int reason, int level, Vec2 coinTarget);
    static Node* createFaceShopScene();

    // ---- Free videos after a wait ----

    static Node* createCountDownFreeVideo(Callback tapped, bool showsCaption);
    // Always slides in.
    static Node* createQHCountDownFlip(Callback tapped, bool showsCaption);

    // ---- Profile and settings ----

    static Node* createLevelUpDialog(UI_LevelUpDelegate* delegate);
    static Node* createRateDialog(UI_RateDelegate* delegate, bool fromSettings);
    static UI_SettingDialog* createSettingDialog(bool inGame, float playTime);
    static Node* createLanguageDialog();
    static Node* createStatisticsDialog();
    static Node* createBadgeTableViewScene();
    static Node* createShareDialog(Vec2 coinTarget, UI_ShareSuccessDelegate* delegate);

    // ---- Skeletons: null when the files are missing, and the operations on one pass over null ----

    static Skeleton* createCoinSpine(float scale);
    static Skeleton* createCountBoxSpine();
    static void shakeCountBoxSpine(Skeleton* box);
    static void openCountBoxSpine(Skeleton* box);
    static Skeleton* createDialSpine(float scale);
    static void dialSpineDoAnim(Skeleton* dial, int index, bool loop);
    static Skeleton* createGardenDogSpine(float scale);
    static Skeleton* createDogAnimation(float scale);
    // These two icons stir every few seconds.
    static UI_CommonSpineIcon* createVideoSpine(float scale);
    static UI_CommonSpineIcon* createNewStarBoxSpine(float scale);
    // These three boxes start with no animation.
    static Skeleton* createNewStarBoxAnimation(float scale);
    static Skeleton* createDailyBoxAnimation(float scale);
    static Skeleton* createEndRewardBoxAnimation(float scale);
    static void setStarBoxAnimation(Skeleton* box);
    static void setEndRewardBoxAnimation(Skeleton* box);
};
