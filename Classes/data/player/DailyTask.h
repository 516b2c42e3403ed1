// The daily goals whose completion is reported.
#pragma once

#include "analytics/TAData.h"
#include "data/player/SavedRules.h"
#include "rules/QHUtilities.h"

/// The hundreds are of games, or of matches, in one day.
enum class DailyTask { FirstHundred, SecondHundred, Challenge, Video };

inline void reportDailyTask(DailyTask task) { TAData::SendEventDailyTask(static_cast<int>(task), wholeSecondsNow()); }

/// Tells the host as well as analytics.
inline void announceDailyTask(DailyTask task) {
    reportDailyTask(task);
    QHUtilities::SendGameEvent("daily_task", static_cast<int>(task));
}
