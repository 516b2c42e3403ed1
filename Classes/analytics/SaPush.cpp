/*
 * Plans the weekly reminders when the game pauses and cancels them when it resumes. Pauses are
 * counted per day in the store. For reminders with a recorded due time, Start and resume check
 * whether the player came back after it and report that once, through a status and a time stored
 * under the reminder's id.
 */
#include "analytics/SaPush.h"

#include "Prelude.h"
#include "common/LocalizedMgr.h"
#include "platform/ZPSpread.h"
#include "rules/QHUtilities.h"

using plinvo::Sta;

namespace {

constexpr Saved<int> kPauseTimes{"SaPush_PauseTimes"};
constexpr Saved<double> kPauseCountStart{"SaPush_UpdateTime"};
constexpr Saved<bool> kInformed{"IsInformed"};

// Pausing and quitting both count a pause; two calls no more than 2 seconds apart count as one.
constexpr double kSamePauseSeconds = 2;
constexpr int kTextsPerOccasion = 5;

// Days count from 1, Sunday.
struct WeeklySeries {
    const char* occasion;
    // Both days are included, and each day gets its own reminder.
    int firstDay, lastDay;
    int hour, minute;
    int firstId;
};

// The id ranges follow each other without a gap: noon takes 11013 to 11613, evening 11713 to
// 12113, then 12213 and 12313. A day added to a series would run into the ids of the next.
constexpr WeeklySeries kWeeklyPlan[] = {
    {"noon", 1, 7, 12, 30, 11013},
    {"evening", 2, 6, 20, 30, 11713},
    {"weekend", 7, 7, 16, 0, 12213},
    {"weekend", 1, 1, 16, 0, 12313},
};

enum AwakenStatus { kPending, kSettled };

std::string statusKey(int id) { return fmt::format("SaPush_AwakenStatus{}", id); }
std::string dueTimeKey(int id) { return fmt::format("SaPush_AwakenTime{}", id); }

std::string reminderText(const char* occasion, int number) {
    return LocalizedMgr::getLocalizedString(fmt::format("wakeUpText_{}_{}", occasion, number));
}

// The setting is a float and loses its fraction: 2.9 becomes 2.
int wholeSetting(const char* key, float fallback) {
    return static_cast<int>(AppConfig::getInstance()->getGameFunctionSettingFloat(key, fallback));
}

}  // namespace

SaPush* SaPush::getGameInstance() {
    static SaPush instance;
    return &instance;
}

void SaPush::Start() { CheckRetain(); }

void SaPush::pause() {
    UpdatePauseTimes();
    SetTipsPush();
}

void SaPush::resume() {
    CheckRetain();
    CancelTipsPush();
}

void SaPush::SetTipsPush() {
    SetB2TipPush();
    if (isTestOn && QHUtilities::IsTestMode("testButton")) SetAllTipsPush();
}

void SaPush::SetB2TipPush() {
    for (const WeeklySeries& series : kWeeklyPlan) {
        for (int day = series.firstDay, id = series.firstId; day <= series.lastDay; ++day, id += kIdStep) {
            // The text is drawn anew at every pause, so a reminder's wording can change from one
            // pause to the next.
            const std::string text = reminderText(series.occasion, randomInt(1, kTextsPerOccasion));
            ZPSpread::setWeekNotification(text, "", day, series.hour, series.minute, id);
        }
    }
}

void SaPush::CancelTipsPush() {
    for (const WeeklySeries& series : kWeeklyPlan) {
        for (int n = 0; n <= series.lastDay - series.firstDay; ++n) {
            // Has to produce the same ids as SetB2TipPush, or reminders would stay pending while
            // the game is open.
            ZPSpread::cancelLocalNotification(series.firstId + n * kIdStep);
        }
    }
}

void SaPush::SetAllTipsPush() {
    int second = 0;
    for (const char* occasion : {"noon", "evening", "weekend"}) {
        for (int number = 1; number <= kTextsPerOccasion; ++number, ++second) {
            // The 15 texts get delays of 0 to 14 seconds. The delay also serves as the id, far
            // below those of the real reminders.
            ZPSpread::setLocalNotification(reminderText(occasion, number), second, "", second);
        }
    }
    // One pause uses up the test.
    isTestOn = false;
}

int SaPush::GetPauseTimes() {
    const double now = Sta::getTimeSinceEpoch();
    // Reading the count also starts a new day: with no start time, or one from a past day, the
    // count drops to 0 first.
    if (GetUpdateTime() == 0 || QHUtilities::bPastDays(GetUpdateTime(), now)) {
        resetPauseTimes();
        kPauseCountStart.set(now);
    }
    return kPauseTimes.get();
}

double SaPush::GetUpdateTime() { return std::max(kPauseCountStart.get(), 0.0); }

void SaPush::resetPauseTimes() { kPauseTimes.set(0); }

void SaPush::UpdatePauseTimes() {
    const double now = Sta::getTimeSinceEpoch();
    if (now - m_lastPauseTime <= kSamePauseSeconds) return;
    m_lastPauseTime = now;
    // GetPauseTimes handles the change of day before the addition: after 7 pauses yesterday, the
    // first one today is stored as 1.
    kPauseTimes.set(GetPauseTimes() + 1);
}

void SaPush::CheckRetain() {
    const double now = Sta::getTimeSinceEpoch();
    CheckRetain(kPauseReminderId, Sta::NoticeType::Pause, now);
    // The player is back, so a pause reminder still waiting has no purpose.
    ZPSpread::cancelLocalNotification(kPauseReminderId);
    // Checks the ids 11003, 11103 and so on up to 11603.
    for (int day = 0; day < 7; ++day) CheckRetain(kDailyBonusReminderId + day * kIdStep, Sta::NoticeType::Daily, now);
}

bool SaPush::CheckRetain(int id, Sta::NoticeType kind, double now) {
    // A value below 1 stands for the current time.
    if (now < 1) now = Sta::getTimeSinceEpoch();
    Store& store = Store::shared();
    const double dueTime = store.getDouble(dueTimeKey(id));
    // Leaves out reminders that are settled, were never planned or are not yet due.
    if (store.getInt(statusKey(id)) != kPending || dueTime <= 0 || now <= dueTime) return false;
    store.setInt(statusKey(id), kSettled);
    // The return time is passed only inside the tracking window. With 60 minutes and a reminder
    // due at 12:00, a return at 12:40 is reported with its time, one at 13:10 with 0.
    plinvo::ZembraSta::getInstance()->clientPushAwoke(kind, dueTime, IsRetain(now, dueTime) ? now : 0.0);
    return true;
}

bool SaPush::IsRetain(double now, double dueTime) { return now > dueTime && now < dueTime + 60.0 * GetPushTrackMins(); }

void SaPush::SetAwakenPushTime(int id, double dueTime) {
    // Pending again, so that an id already reported can be reported for its new due time.
    Store::shared().setInt(statusKey(id), kPending);
    Saved<double>(dueTimeKey(id)).set(dueTime);
}

// Settled without a report: CheckRetain then passes over this id.
void SaPush::CancelAwakenPush(int id) { Saved<int>(statusKey(id)).set(kSettled); }

int SaPush::GetPushTrackMins() { return wholeSetting("APPCONFIG_S3_PUSH_22_PushTrackMins", 60); }
int SaPush::GetPushPausedFrequency() { return wholeSetting("APPCONFIG_S3_PUSH_22_PushPausedFreq", 2); }
int SaPush::GetPushPausedMins() { return wholeSetting("APPCONFIG_S3_PUSH_22_PushPausedMins", 3); }

bool SaPush::getIsInformed() { return kInformed.get(); }

void SaPush::setIsInformed(bool informed) {
    // Writes only when the value changes.
    if (informed != kInformed.get()) kInformed.set(informed);
}
