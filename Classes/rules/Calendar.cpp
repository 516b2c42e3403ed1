// The clocks that the game trusts, and the calendar tests built on them.
#include "Prelude.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using namespace rules;

namespace {

// Supplies the current time from the server or the device, and answers questions about local
// calendar dates. The comparisons turn both times into dates through dateOf and look at year,
// month and day, not at elapsed seconds. getBestKnownTime builds on getServerTime and falls back
// step by step when that has no valid answer.
plinvo::Sta::Date dateOf(double time) {
    // A damaged save may hold any number.
    constexpr double kFarthest = 1e12;
    // The clamp has to come before the cast, since converting a double outside the int64_t range
    // is undefined.
    return plinvo::Sta::localDate(static_cast<int64_t>(std::clamp(time, -kFarthest, kFarthest)));
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

double QHUtilities::getServerTime() {
    if (IsTestMode("ServerTimeUseLoacalTime")) return deviceTime();
    const auto* server = plinvo::TimeServer::getInstance();
    return server->isValid() ? static_cast<double>(server->now()) : -1;
}

double QHUtilities::getBestKnownTime() {
    if (const double time = getServerTime(); time > 0) return time;
    const int64_t last = plinvo::TimeServer::getInstance()->last();
    return last > 0 ? static_cast<double>(last) : deviceTime();
}

bool QHUtilities::bSameDayWithUnixTimestamp(double first, double second) {
    const auto a = dateOf(first);
    const auto b = dateOf(second);
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// A later date always has at least one greater field: from 31 January to 1 February the day falls
// but the month rises.
bool QHUtilities::bPastDays(double earlier, double later) {
    const auto from = dateOf(earlier);
    const auto to = dateOf(later);
    return to.day > from.day || to.month > from.month || to.year > from.year;
}

plinvo::Sta::Date QHUtilities::DateAddDays(plinvo::Sta::Date date, int days) {
    // The length is that of the starting month, so it is read before the month moves on. 30
    // January plus 3 days gives 33 - 31, the 2nd of February.
    const int monthLength = getMonthAllDay(date.year, date.month);
    date.day += days;
    if (date.day <= monthLength) return date;

    date.day -= monthLength;
    if (++date.month > 12) {
        date.month = 1;
        ++date.year;
    }
    return date;
}

long QHUtilities::localDateToUtcTime(long time, int hour, int minute, int second) {
    const auto date = plinvo::Sta::localDate(time);
    return plinvo::Clock::localTime(date.year, date.month, date.day, hour, minute, second);
}

int QHUtilities::getMonthAllDay(int year, int month) {
    if (month == 2) return isLeapYear(year) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}
