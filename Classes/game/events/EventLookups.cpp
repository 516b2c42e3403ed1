/*
 * Answers questions about an event by its id and turns times into text. Each lookup searches
 * m_activityConfig afresh and falls back to a fixed value for an unknown id, so callers need no
 * check of their own. The start and end computed here are what makeCurrent copies and what
 * isRunning compares with getNowTime.
 */
#include <ctime>

#include "common/LocalizedFormat.h"
#include "game/events/EventCalendar.h"
#include "rules/Player.h"

namespace {

constexpr int kHour = 3600, kDay = 24 * kHour;

}  // namespace

// An unknown id has type -1 and so gets the device's time.
double EventCalendar::getNowTime(int id) const {
    return getActivityType(id) == kMatchEvent ? events::serverClock() : rules::deviceTime();
}

int64_t EventCalendar::getActivityStartTime(int id) const {
    const ScheduledEvent* event = m_activityConfig.find(id);
    // An event that starts at eight begins 28,800 seconds after its first midnight.
    return event ? event->firstDay + (habits().startsAtEight ? 8 * kHour : 0) : 0;
}

int64_t EventCalendar::getActivityEndTime(int id) const {
    const ScheduledEvent* event = m_activityConfig.find(id);
    // The end is counted from midnight even when the start is at eight: three days then last 72 -
    // 8 = 64 hours.
    return event ? event->firstDay + int64_t{event->days} * kDay : 0;
}

int EventCalendar::getActivityType(int id) const {
    const ScheduledEvent* event = m_activityConfig.find(id);
    return event ? event->type : -1;
}

int EventCalendar::getActivityResId(int id) const {
    const ScheduledEvent* event = m_activityConfig.find(id);
    return event ? event->resId : -1;
}

std::string EventCalendar::getActivityName(int id) const {
    const ScheduledEvent* event = m_activityConfig.find(id);
    return event ? event->name : "";
}

std::vector<int> EventCalendar::getActivityLevels(int id) const {
    const ScheduledEvent* event = m_activityConfig.find(id);
    return event ? event->levels : std::vector<int>{};
}

int EventCalendar::getActivityModuleId(int id, int level) const {
    const std::vector<int> levels = getActivityLevels(id);
    // Level 1 is levels[0]; 0 or a level past the end gives -1.
    return level >= 1 && level <= std::ssize(levels) ? levels[level - 1] : -1;
}

int EventCalendar::getActIdByResId(int resId) const {
    const auto& events = m_activityConfig.events();
    const auto found = std::ranges::find(events, resId, &ScheduledEvent::resId);
    return found == events.end() ? -1 : found->id;
}

std::string EventCalendar::GetActivityTimeString(long seconds) {
    // The last minute reads as one minute, not as none.
    seconds = seconds < 1 ? 0 : std::max(seconds, 60L);
    const auto twoDigits = [](long count) { return fmt::format("{:02}", count); };
    // Remainders are dropped: 104,400 seconds give "01" and "05", and 11,220 give "03" and "07".
    if (seconds >= kDay)
        return localized("time_days_hours", twoDigits(seconds / kDay), twoDigits(seconds % kDay / kHour));
    return localized("time_hours_minutes", twoDigits(seconds / kHour), twoDigits(seconds % kHour / 60));
}

std::string EventCalendar::ConvertDoubleDateToString(double seconds) {
    const auto date = plinvo::Sta::localDate(static_cast<int64_t>(seconds));
    return fmt::format("{}.{}.{}", date.year, date.month, date.day);
}

std::string EventCalendar::time2string(int64_t seconds) {
    const std::tm fields = plinvo::Sta::localFields(seconds);
    char text[64];
    // strftime returns the length it wrote, which becomes the string's length. The layout is the
    // one parseLocalTime reads.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields)};
}
