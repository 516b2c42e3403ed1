// Analytics: the user and super properties, one sending operation for each event, and the send gate, which is decided
// once for an installation.
#pragma once

#include <memory>

#include "analytics/FinishReports.h"
#include "analytics/SuperProperties.h"
#include "analytics/TaEventBtnType.h"
#include "analytics/UserProperties.h"
#include "engine/core/Scheduler.h"

// Used only by reference here, so the declaration is enough. A caller that builds one needs the
// full type.
struct GameEventBaseData;

enum class TaGamePopDialogType { Factors, Big };

// The single object holds the user properties, the super properties and the upload clock, while
// the senders are static and are called without it. getInstance() hands out a plain pointer that
// the class goes on owning, so don't keep it beyond destroyInstance().
class TAData {
public:
    using Time = analytics::Time;
    using User = analytics::User;
    using Common = analytics::Common;
    using RoundFinish = analytics::RoundFinish;
    using GameFinish = analytics::GameFinish;

    // These constants are inline, so the files that include this header share one string for each.
    static inline const std::string GameModeGuide = "Guide";
    static inline const std::string GameModeChallenge = "Challenge";
    static inline const std::string GameModeActivity = "Activity";
    static inline const std::string GameModeCommon = "Common";
    static inline const std::string ThemeTypeBg = "Bg";
    static inline const std::string ThemeTypeMat = "Mat";
    static inline const std::string ThemeTypeAnim = "Anim";
    static inline const std::string ThemeUnlock = "Unlock";
    static inline const std::string ThemeFirstUse = "FirstUse";

    // The first call pushes the super properties and, on a new installation, decides the send gate.
    static TAData* getInstance();
    // Values assigned but not yet uploaded are lost with the object, as is the place in the upload
    // schedule. The gate and the login id are saved and stay. The next getInstance() starts afresh
    // and pushes the super properties again.
    static void destroyInstance();

    // Undecided counts as not sending, so on a new installation this is false until the first
    // getInstance().
    static bool isSending();
    static Time FormatTime(long seconds) { return analytics::FormatTime(seconds); }

    // Logs in and assigns the user properties of this launch. Nothing of them is uploaded here;
    // they go out with the next due tick of OnUpdateTime().
    void Launch();
    // One second of the user properties' upload schedule.
    void OnUpdateTime();

    // Write to it through getInstance(), as the purchase grant does; assigning a value is all a
    // caller has to do to have it uploaded.
    User user;
    Common common;

    // For a start of the process the event follows two seconds later.
    static void SendEventAppLaunch(bool isProcessStart);
    // Counts the press, then reports the totals of all buttons.
    static void SendEventButton(TaEventBtnType button);

    // During a game
    static void SendEventGameStart(const GameEventBaseData& game, const std::string& startType,
                                   const std::string& collectKind, int difficulty);
    // Four ints in a row: a swapped pair still compiles, so keep to the order given here.
    static void SendEventRoundStart(const GameEventBaseData& game, int round, int tableId, int libId, int difficulty);
    static void SendEventRoundFinish(const GameEventBaseData& game, const RoundFinish& report);
    static void SendEventGameFinish(const GameEventBaseData& game, const GameFinish& report);
    static void SendEventPropUsed(const GameEventBaseData& game, int round, int hintsUsed);
    static void SendEventPropBuy(const GameEventBaseData& game, int propId, int payment);
    static void SendEventGameReborn(const GameEventBaseData& game, int mode, int kind, int times);
    static void SendEventGameBack(const GameEventBaseData& game);
    static void SendEventGamePause(const GameEventBaseData& game, const std::string& kind);
    // The kind is an enum here, but text in the pause and tap events and a number in the ad and
    // reborn events.
    static void SendEventGameTips(const GameEventBaseData& game, TaGamePopDialogType kind, int claim, int times);
    static void SendEventGameAd(const GameEventBaseData& game, int kind, int position, const std::string& platform);
    static void SendEventGameTap(const GameEventBaseData& game, const std::string& kind, int times);

    // Coins and progress
    static void SendEventMoneyFlow(int coinType, int action, int change, int balance, int reason, int subReason);
    static void SendEventLevelUp(int level);
    static void SendEventTreasureUnlock(int coins, int hints);
    // Both texts are plain strings, so the compiler does not notice when they change places.
    static void SendEventThemeChange(const std::string& themeType, const std::string& changeType, int id);
    static void SendEventAchieveComplete(int id);
    static void SendEventAchieveCollect(int id, int coins);
    static void SendEventObjectiveOpen(bool openDialog, const std::string& gameMode, int stage);

    // Daily rewards; times are seconds since the epoch
    static void SendEventSign(int day);
    // Whole seconds: a caller that holds the clock as a double has to drop the fraction, as
    // notePaymentTime() does with its cast.
    static void SendEventDailyTask(int task, long time);
    static void SendEventDailyTaskCollect(int box, long time);
    static void SendEventDailyChallenge(long date, bool isToday);
    static void SendDailySpinFirstChoose(int hasSpun);
    static void SendDailySpinRewardInfo(int spin, int segment);
    static void SendDailySpinSecondSpin(int firstSegment);
    static void SendDailySpinWatchAdInfo(int videoStarted);

    // Tutorial, events and rating
    static void SendEventGuide(int step, int state);
    static void SendActivityAutoOpenChooseData(int choice);
    static void SendEventCollectActOpen(int openType, int choice, int theme);
    static void SendEventCollectActFinishInfo(int theme, int rank, int contestsJoined, int robotTableId);
    static void SendEventRateUs(int stars);
    static void SendEventOpenStoreReview(bool success);
    static void SendEventExpertDebuff(int playType);

private:
    // Sends without delay. It is static, so the delayed call in SendEventAppLaunch() has no object
    // to capture.
    static void _SendEventAppLaunch(bool isProcessStart);
    static void Login();
    // Takes the time that Launch() has already formatted, so first_game_start_time and
    // last_login_time agree on a first launch.
    void describeNewPlayer(const Time& launchTime);

    // Empty before the first getInstance() and again after destroyInstance().
    static std::unique_ptr<TAData> instance;

    // Used for the delayed launch event. The uploads are counted in ticks instead.
    engine::Timers m_timers;
    // Calls of OnUpdateTime() since the last due upload.
    int m_tickCount = 0;
    // Place in the upload schedule. It stops at the last entry, index 3 of the four, and returns
    // to 0 when Launch() runs on another day than the launch before.
    size_t m_scheduleIndex = 0;
};
