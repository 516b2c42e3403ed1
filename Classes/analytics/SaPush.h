// Local reminders. A weekly plan is pending only while the game is in the background.
#pragma once

#include <string>

#include "sdk/Sta.h"

class SaPush {
public:
    static SaPush* getGameInstance();

    // Set by the tester's panel: the next pause fires every reminder text.
    static inline bool isTestOn = false;

    void Start();
    void pause();
    void resume();
    void quit() { UpdatePauseTimes(); }
    bool IsOpen() const { return true; }

    static void SetTipsPush();
    static void SetB2TipPush();
    static void CancelTipsPush();
    static void SetAllTipsPush();

    // Today's pauses.
    static int GetPauseTimes();
    static double GetUpdateTime();
    void UpdatePauseTimes();

    // Whether a reminder brought the player back, reported once for each reminder that fell due.
    static void CheckRetain();
    static bool CheckRetain(int id, plinvo::Sta::NoticeType kind, double now);
    static bool IsRetain(double now, double dueTime);
    static void SetAwakenPushTime(int id, double dueTime);
    static void CancelAwakenPush(int id);

    static int GetPushTrackMins();
    static int GetPushPausedFrequency();
    static int GetPushPausedMins();
    static bool getIsInformed();
    static void setIsInformed(bool informed);

    // One-time reminders, which this version does not plan.
    static bool ShouldUpdate();
    static void UpdatePausePush();
    static void SetDailyBonusPush(bool);
    static void SetWeaklyTipPush();
    static void SetDailyGoalsTipPush();
    static void SetMiddayTipPush();
    static void SetSaturdayTipPush();

private:
    static constexpr int kPauseReminderId = 11002;
    static constexpr int kDailyBonusReminderId = 11003;
    static constexpr int kIdStep = 100;  // between the reminders of one series

    static void resetPauseTimes();

    double m_lastPauseTime = 0;
};
