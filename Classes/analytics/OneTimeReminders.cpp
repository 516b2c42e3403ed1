// The planners of one-time reminders, which this version does not use.
#include "Prelude.h"
#include "analytics/SaPush.h"
#include "app/UITaskDailyGoals.h"
#include "common/LocalizedMgr.h"
#include "platform/ZPSpread.h"
#include "rules/QHUtilities.h"

using plinvo::Sta;

namespace {

// The two series add kIdStep for each further reminder, so the last two digits keep them apart:
// 11009, 11109 up to 13909 for the evenings, 11012 to 11312 for the Saturdays.
constexpr int kEveningSeriesId = 11009;
constexpr int kDailyGoalsId = 11010;
constexpr int kMiddayId = 11011;
constexpr int kSaturdaySeriesId = 11012;

// Compared with the weekday of Sta::Date. The weekly plan in SaPush.cpp counts differently: there
// Saturday is 7.
constexpr int kFriday = 5;
constexpr int kSaturday = 6;

// Seconds from now to a local time of day, some days ahead.
long secondsUntil(int daysAhead, int hour, int minute) {
    // The result is negative once the time has passed: at 21:00, 20:25 today gives -2100.
    const Sta::Date today = Sta::today();
    return plinvo::Clock::localTime(today.year, today.month, today.day + daysAhead, hour, minute) -
           static_cast<long>(Sta::getTimeSinceEpoch());
}

std::string hostText(const std::string& key) { return LocalizedMgr::localizedAndroidString(key); }

std::string oneOfHostTexts(const char* prefix, int count) {
    return hostText(prefix + std::to_string(randomInt(1, count)));
}

void remind(const std::string& text, long delay, int id) {
    // Times that have already passed are dropped here, so the planners may pass a negative delay.
    if (delay >= 1) ZPSpread::setLocalNotification(text, delay, "", id);
}

}  // namespace

bool SaPush::ShouldUpdate() { return GetPauseTimes() >= GetPushPausedFrequency(); }

void SaPush::UpdatePausePush() {
    if (!ShouldUpdate()) return;
    // Counting starts again, so with the default frequency of 2 it takes two more pauses to plan
    // the next reminder.
    resetPauseTimes();
    const long delay = GetPushPausedMins() * 60L;
    // Stores the due time under the reminder's id, where CheckRetain looks for it.
    SetAwakenPushTime(kPauseReminderId, Sta::getTimeSinceEpoch() + delay);
    remind(oneOfHostTexts("wakeUpText", 5), delay, kPauseReminderId);
}

void SaPush::SetDailyBonusPush(bool) {
    const int hour = Sta::today().hour;
    // Keeps the reminder between 9:00 and 21:00. At 7:30 it is set for 9:00 tomorrow, at 14:10 for
    // 14:10 tomorrow, at 22:00 for 21:00 tomorrow.
    const long delay = hour < 9 ? secondsUntil(1, 9, 0) : hour < 21 ? 24 * 3600 : secondsUntil(1, 21, 0);
    SetAwakenPushTime(kDailyBonusReminderId, Sta::getTimeSinceEpoch() + delay);
    remind(hostText("DailyBonusReadyText"), delay, kDailyBonusReminderId);
}

void SaPush::SetWeaklyTipPush() {
    // After 20:25 the series starts tomorrow, so it still has 30 evenings.
    const int firstDay = secondsUntil(0, 20, 25) > 0 ? 0 : 1;
    for (int n = 0; n < 30; ++n) {
        remind(oneOfHostTexts("NotifyWeak", 20), secondsUntil(firstDay + n, 20, 25), kEveningSeriesId + n * kIdStep);
    }
}

void SaPush::SetDailyGoalsTipPush() {
    const int left = UITaskDailyGoals::todoTasks();
    // Planned only for today; after 20:25 the delay is negative and remind drops it.
    if (left == 1 || left == 2) remind(hostText("DailyGoalsText"), secondsUntil(0, 20, 25), kDailyGoalsId);
}

void SaPush::SetMiddayTipPush() {
    if (QHUtilities::getTodayPlayTimes() < 2) return;
    // Tomorrow's Saturday tip would come at the same minute.
    if (Sta::today().weekday == kFriday) ZPSpread::cancelLocalNotification(kSaturdaySeriesId);
    remind(LocalizedMgr::getLocalizedString("MiddayTipText"), secondsUntil(1, 12, 45), kMiddayId);
}

void SaPush::SetSaturdayTipPush() {
    // On a Wednesday, 6 - 3 gives 3 days. On a Saturday it gives 0, which becomes 7 once 12:45 has
    // passed.
    int firstDay = kSaturday - Sta::today().weekday;
    if (secondsUntil(firstDay, 12, 45) <= 0) firstDay += 7;
    for (int n = 0; n < 4; ++n) {
        remind(oneOfHostTexts("SaturdayTipText", 4), secondsUntil(firstDay + 7 * n, 12, 45),
               kSaturdaySeriesId + n * kIdStep);
    }
}
