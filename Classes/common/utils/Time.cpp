/*
 * Answers questions about local days and gives the time since the epoch in a chosen unit.
 */
#include "common/QHUtils.h"

bool QHUtils::IsSameDay(double first, double second) {
    const auto a = plinvo::Sta::localDate(static_cast<int64_t>(first));
    const auto b = plinvo::Sta::localDate(static_cast<int64_t>(second));
    // Compares calendar dates, so two moments a minute apart around midnight are different days.
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

int64_t QHUtils::LocalDateToTimeStamp(int year, int month, int day, int hour, int minute, int second) {
    return plinvo::Clock::localTime(year, month, day, hour, minute, second);
}

int QHUtils::GetTodayRemainSeconds() {
    const auto now = plinvo::Sta::today();
    // At 23:59:50 this gives 10, and at midnight the full 86400.
    return 86400 - now.hour * 3600 - now.minute * 60 - now.second;
}

int64_t QHUtils::GetTimeSinceEpoch(TimePrecision precision) {
    // The clock counts in seconds, and the other units are derived from this microsecond count, so
    // nanoseconds come in steps of 1000.
    const auto microseconds = static_cast<int64_t>(plinvo::Clock::now() * 1e6);
    switch (precision) {
        case TimePrecision::Milliseconds: return microseconds / 1000;
        case TimePrecision::Microseconds: return microseconds;
        case TimePrecision::Nanoseconds: return microseconds * 1000;
        default: return microseconds / 1'000'000;
    }
}
