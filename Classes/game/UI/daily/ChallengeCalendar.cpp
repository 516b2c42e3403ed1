/*
 * Does the date arithmetic of the daily challenges. Months are addressed by their offset from
 * today's month, turned into a year and month by plus, and searched backwards for days not yet
 * won.
 */
#include "game/UI/daily/ChallengeCalendar.h"

#include "data/StatisticsMgr.h"
#include "rules/QHUtilities.h"

int getWeekDay(int year, int month, int day) {
    // With the year starting in March, a leap day comes last and shifts nothing.
    if (month <= 2) {
        month += 12;
        --year;
    }
    // For 1 January 2024 the month is 13 and the year 2023. The sum is 2548, which leaves 0, so
    // the result is 1, a Monday.
    return (day + 2 * month + 3 * (month + 1) / 5 + year + year / 4 - year / 100 + year / 400) % 7 + 1;
}

ChallengeMonth ChallengeMonth::plus(int months) const {
    // Counting months from 0 carries across years: January 2024 minus one is 24287, which gives
    // year 2023 and month 12.
    const int index = year * 12 + month - 1 + months;
    return {index / 12, index % 12 + 1};
}

int ChallengeMonth::dayCount() const { return QHUtilities::getMonthAllDay(year, month); }

ChallengeMonth::Place ChallengeMonth::placeOf(int day) const {
    // The remainder moves Sunday from 7 to column 0.
    const int slot = getWeekDay(year, month, 1) % 7 + day - 1;
    return {slot / 7, slot % 7};
}

bool ChallengeMonth::isWon(int day) const { return StatisticsMgr::getIsChallenge(year, month, day); }

std::optional<int> ChallengeCalendar::offsetOf(ChallengeMonth month) const {
    for (int offset = 0; offset >= kEarliestOffset; --offset)
        if (monthAt(offset) == month) return offset;
    return std::nullopt;
}

int ChallengeCalendar::lastPlayableDay(int offset) const { return offset < 0 ? monthAt(offset).dayCount() : m_today; }

std::optional<int> ChallengeCalendar::latestOpenDay(int offset) const {
    const ChallengeMonth month = monthAt(offset);
    for (int day = lastPlayableDay(offset); day >= 1; --day)
        if (!month.isWon(day)) return day;
    return std::nullopt;
}

std::optional<int> ChallengeCalendar::latestOpenMonth() const {
    for (int offset = 0; offset >= kEarliestOffset; --offset)
        if (latestOpenDay(offset)) return offset;
    return std::nullopt;
}
