// The game's toolbox: the rules that every screen consults, beside the presentation helpers that it inherits.
// The rules keep no copies of saved values. Times are seconds since the epoch.
#pragma once

#include <string>
#include <vector>

#include "common/Presentation.h"
#include "data/RewardTypes.h"
#include "engine/core/Scheduler.h"
#include "sdk/AppItem.h"
#include "sdk/Sta.h"

struct IntVec2;

class QHUtilities : public Presentation {
public:
    static QHUtilities* getInstance();
    void Init() {}

    // ---- Test groups, data versions and tester switches (TestGroups.cpp) ----

    /// -1 none yet, -2 the host named none, 0 the control group, 1 to 7 the groups "b" to "h".
    static int getFirebaseABIndex();
    /// A stored group is kept, unless forced.
    static void setFirebaseABIndex(int index, bool force);
    static void CoreChannelAckGroup();
    static void UploadABTest();
    static bool IsTestMode(const std::string& name);
    static bool IsOrganic();
    static bool IsTestSpecialAdChannel();
    static bool IsABTest();
    static bool IsABTest_B();
    static bool IsABTest_C();
    static bool IsABTest_D();
    static bool IsABTest_E();
    static bool IsABTest_F();
    static bool IsABTest_G();
    static bool IsABTest_H();
    static bool IsABTestV1_B();
    static bool IsABTestV1_C();
    static bool IsABTestV3_B();
    static bool IsABTestV3_D();
    static bool IsABTestV3_E();
    static bool IsABTestV6_B();
    static bool IsABTestV6_D();
    static bool IsABTestV6_E();
    static bool IsABTestV9_G();
    static bool IsABTestV9_Combo();
    static bool IsGameVer_5();
    static bool IsGameVer_6();
    static bool IsGameVer_7();
    static bool IsGameVer_9();
    static bool IsGameVer_10();
    static bool IsGameVer_11();
    static bool canShowStatisticsPlayTimes();
    static bool IsABTestV14_C();
    static bool IsABTestV14_D();
    static bool IsABTestV14_E();
    static bool IsABTestV14_F();
    static bool IsABTestV14_G();
    static bool IsABTestV14_H();
    static bool IsTestNewComboEffert();
    static bool IsTestNewGamePlayMode();
    static bool IsTestEasyNewGamePlay();
    static bool IsTestMasterCfgE();
    static bool IsTestExpertCfgG();
    static bool IsABTestV16_B();
    static bool IsABTestV16_C();
    static bool IsTestJank();
    static bool IsCoreChannelNetwork();
    static bool IsTestGameHammer();
    static bool IsABTestV15_C();
    static bool IsTestCANewGamePlay();
    static bool IsTestAutoMerge();

    // ---- Clocks and the calendar (Calendar.cpp) ----

    /// -1 while the server clock is not valid.
    static double getServerTime();
    /// The server time, else the last one learnt, else the device's.
    static double getBestKnownTime();
    static bool bSameDayWithUnixTimestamp(double first, double second);
    /// Compares day, month and year each on its own, so a clock set back may also count as a new day.
    static bool bPastDays(double earlier, double later);
    /// The result must lie in the same or the next month.
    static plinvo::Sta::Date DateAddDays(plinvo::Sta::Date date, int days);
    /// The given time of day on the local date of `time`.
    static long localDateToUtcTime(long time, int hour, int minute, int second);
    static int getMonthAllDay(int year, int month);

    // ---- What a new day changes (DailyReset.cpp) ----

    static void ClearDailyData();
    static bool DailyGoalGetIsNewday();
    static void DailyGoalClearData();
    static bool DailySpinIsNewday();
    static bool isDailySpinUnlock();
    static bool canShowDailySpinRedDot();
    static double getDailySpinLeftTime();
    static void ClearDailyGameModelStageData();
    static bool IsActivityUnlock();
    static bool CheckActivityAutoUnlock();
    static bool bNeedAutoPopDaily();
    /// The latest day, from `startDay` (-1 for the month's last) back, whose challenge is not won; -1 for none.
    static int defaultDay(int year, int month, int daysInMonth, int startDay);
    static bool bShareGetCoins();

    // ---- Daily gifts (DailyGift.cpp) ----

    /// Kind 1 is the first day of play, 2 a later one; the number is that of the game about to start.
    static void DailyGiftGetDayTimes(int& dayKind, int& gameNumber);
    /// Counts the game about to start.
    static int getTodayPlayTimes();
    static void sendGiftPreGoGame();
    static void GoToGame();
    static bool NeedPopDailyGift();

    // ---- Rating and the store review (StoreReview.cpp) ----

    /// Shows the review sheet, or the game's store page when the sheet fails or is not ready in time.
    static void openStoreReview();
    static void GoToUpdate();
    static bool bDisplayRate();
    static bool canShowRateDialog();
    static bool canPopRateInFinish_V6D();

    // ---- Texts (Texts.cpp) ----

    static std::string getIapPrice(const std::string& productId);
    static std::string GetTimeString(int seconds, bool forceHours);
    static std::string getScoreString(float score, bool wholeOnly);
    static std::string convertIntToString(int value);
    /// Appends the pieces. Empty ones are kept, except a last one.
    static void SplitString(const std::string& text, std::vector<std::string>& pieces, const std::string& delimiter);
    static int ConvertVersionStringToNumber(const std::string& version);
    static void setTitleLanguages(const std::string& codes);
    static bool checkUsePic();
    static std::string ReplaceString(std::string text, const std::string& from, const std::string& to);
    static std::string getContryText(const std::string& price, bool letters);
    static std::string getContryPriceText(const std::string& price);

    // ---- Experience, stars and achievements (Experience.cpp) ----

    /// The experience that reaching a level costs; 0 stands for the player's next level.
    static int getUpgradeNeedEx(int level);
    static void aotuoLevelUp();
    static int getOpenBoxFullStar();
    static bool bStarFull();
    static int getAchievementNum(int index);
    static int getAchievementCoins(int index);
    static bool isShowAchievementSign();
    static int getAchievementFontSize();
    static int getMaxUnlockStage();

    // ---- Videos for rewards (RewardChoice.cpp) ----

    static bool hasAdReward(ADRewardType purpose, bool noInterstitial);
    /// Leaves both flags alone when there is nothing to show.
    static void sholdPlayRewardAdType(ADRewardType purpose, bool& playVideo, bool& playInterstitial, bool coolingDown);
    /// Whether an interstitial stood in for a video too recently for another to.
    static bool bInterVideoCountDown();
    static void setInterVideoPlayTime();
    static bool shouldShowBouns(bool suppress);
    static void resetBounsPara();

    // No banner shows, and no interstitial that the player did not ask for.
    static bool ShouldShowAD(int /*adType*/) { return false; }
    static bool shouldFlipBouns(bool /*suppress*/) { return false; }
    static bool canPlayInterAD(int /*placement*/, int /*level*/, bool /*force*/) { return false; }
    static void setShowInterAD(bool /*allowed*/) {}
    static void playInterAd(int /*placement*/) {}
    static int getBigBannerType() { return -1; }

    // ---- More games, and events for the host (MoreGames.cpp) ----

    void cacheMoreItems();
    void loadMoreGameCall(unsigned long cached, unsigned long total);
    std::vector<plinvo::AppMoreItem> getMore() const { return m_moreItems; }
    /// An empty list keeps the old one.
    void setMore(std::vector<plinvo::AppMoreItem> items);
    bool getCachMoreFinish() const { return m_moreCacheComplete; }
    void setCachMoreFinish(bool complete) { m_moreCacheComplete = complete; }
    static bool bShouldCacheMore() { return false; }
    static bool bShouldDisplayMoreCoin();
    static void SendGameEvent(const std::string& name, int id);

    // ---- Small rules (QHUtilities.cpp) ----

    static bool CanContinueGame();
    static bool canShowNewBundle(bool force);
    static bool isShowShopSign();
    static bool isShowMaterialOpenSign() { return false; }
    /// Whether the app was updated since its version was last noted.
    static bool bUpdateUser();
    static bool doWithTiLiNotEnough() { return false; }
    static bool bNeedBackToStart() { return false; }
    static int getCurrentLanguage() { return 0; }
    static void sortIntVec2Vector(std::vector<IntVec2>& cells);
    /// Sorts both lists.
    static bool isIntVec2VectorSame(std::vector<IntVec2>& first, std::vector<IntVec2>& second);
    static int GetCollectPuzzleNumInLevels(int firstLevel, int lastLevel);

    /// The codes of the languages whose titles are pictures.
    static inline std::string sTitleLanguages;

private:
    enum class ReviewState { Loading, TimedOut, Loaded };

    void innerOpenReview();
    void loadReviewSuccess();
    void loadReviewTimeout();
    void processReview();

    ReviewState m_reviewState = ReviewState::Loading;
    bool m_reviewHandled = false;
    engine::Timers m_timers;
    std::vector<plinvo::AppMoreItem> m_moreItems;
    bool m_moreCacheComplete = false;
};
