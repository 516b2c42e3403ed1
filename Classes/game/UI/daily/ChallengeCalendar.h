// The six months of daily challenges that can be played, as seen from one day.
#pragma once

#include <optional>

#include "sdk/Sta.h"

// 1 for Monday to 7 for Sunday.
int getWeekDay(int year, int month, int day);

struct ChallengeMonth {
    // Weeks start on Sunday, in column 0.
    struct Place {
        int row, column;
        bool operator==(const Place&) const = default;
    };

    int year = 0, month = 0;

    bool operator==(const ChallengeMonth&) const = default;
    ChallengeMonth plus(int months) const;
    int dayCount() const;
    Place placeOf(int day) const;
    bool isWon(int day) const;
};

// A month's offset counts from today's month: 0, then -1 for the one before.
class ChallengeCalendar {
public:
    static constexpr int kEarliestOffset = -5;

    explicit ChallengeCalendar(const plinvo::Sta::Date& today)
        : m_thisMonth{today.year, today.month}, m_today(today.day) {}

    ChallengeMonth monthAt(int offset) const { return m_thisMonth.plus(offset); }
    // None for a month outside the six.
    std::optional<int> offsetOf(ChallengeMonth month) const;
    int lastPlayableDay(int offset) const;
    // The latest playable day that is not won.
    std::optional<int> latestOpenDay(int offset) const;
    int defaultDay(int offset) const { return latestOpenDay(offset).value_or(lastPlayableDay(offset)); }
    // The offset of the latest month with an open day.
    std::optional<int> latestOpenMonth() const;

private:
    ChallengeMonth m_thisMonth;
    int m_today;
};
