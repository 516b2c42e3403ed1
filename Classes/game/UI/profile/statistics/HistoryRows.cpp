/*
 * Groups past challenge months and event rewards into rows for the history tables, two entries to
 * a row at most. Challenge rows run from the current month backwards, with a title row for each
 * year. trophyListSource lets a table read such rows in place and picks cell and height by whether
 * the row is a title.
 */
#include "game/UI/profile/HistoryRows.h"

#include "data/StatisticsMgr.h"
#include "game/UI/daily/UI_ChallengeTableViewCell.h"
#include "game/UI/daily/UI_ChallengeTitleTableViewCell.h"
#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/TableCells.h"
#include "game/events/ActivityManager.h"
#include "game/events/MatchManager.h"

namespace {

constexpr int kMonthsBeforeFirstLaunch = 5;
constexpr int kMedalPictures = 99;
constexpr float kYearRowHeight = 80, kTrophyRowHeight = 400;
enum TrophyReuseId { kYearRow, kTrophyRow };

// Counts months from zero, so that stepping back crosses years by itself. March 2024 gives 2024 *
// 12 + 2 = 24290; dividing by 12 gives back 2024 with remainder 2, hence the + 1 for the month.
int monthNumber(const plinvo::Sta::Date& date) { return date.year * 12 + date.month - 1; }

CollectionData entryOf(const ARewardData& reward) {
    const int id = reward.getActId();
    const bool isMedal = QHUtilities::IsABTestV3_B() && reward.getType() >= 1;
    const EventCalendar* calendar = ActivityManager::instance();
    if (isMedal) calendar = MatchManager::instance();
    return {id, isMedal ? kMedalPictures : calendar->getActivityResId(id), calendar->getActivityName(id),
            reward.getLvl(), EventCalendar::ConvertDoubleDateToString(reward.getTime())};
}

}  // namespace

std::vector<std::vector<ChallengeData>> challengeHistoryRows() {
    const auto firstLaunch = plinvo::Sta::localDate(static_cast<int64_t>(profile_ui::player().getStartChallengeTime()));
    const int current = monthNumber(plinvo::Sta::today());
    std::vector<std::vector<ChallengeData>> rows;
    for (int number = current; number >= monthNumber(firstLaunch) - kMonthsBeforeFirstLaunch; --number) {
        const int year = number / 12, month = number % 12 + 1;
        // The first pass always adds a title, so rows.back() below is valid. With today in
        // February 2024 the rows are 2024, February with January, 2023, December with November,
        // and so on.
        if (number == current || month == 12) rows.push_back({{.titleRow = true, .year = year}});
        if (rows.back().front().titleRow || rows.back().size() == 2) rows.emplace_back();
        rows.back().push_back({.currentMonth = number == current,
                               .year = year,
                               .month = month,
                               .wonDays = StatisticsMgr::getChallengeCount(year, month),
                               .daysInMonth = QHUtilities::getMonthAllDay(year, month)});
    }
    return rows;
}

// The callbacks keep a reference to rows, so the caller must keep that vector alive while the
// table uses them. Each row needs at least one entry, since front() is read.
TableView::Source trophyListSource(const std::vector<std::vector<ChallengeData>>& rows, float width) {
    return {.rowCount = [&rows] { return static_cast<int>(rows.size()); },
            .rowSize =
                [&rows, width](int row) {
                    return Size{width, rows[row].front().titleRow ? kYearRowHeight : kTrophyRowHeight};
                },
            .cellAt = [&rows](TableView& table, int row) -> TableCell* {
                const auto& months = rows[row];
                if (months.front().titleRow)
                    return filledCell<UI_ChallengeTitleTableViewCell>(table, kYearRow, months, row, months);
                return filledCell<UI_ChallengeTableViewCell>(table, kTrophyRow, months, row, months);
            }};
}

std::vector<std::vector<CollectionData>> rewardHistoryRows() {
    // This is a copy, so adding and sorting the match rewards leaves the manager's list alone.
    auto rewards = ActivityManager::instance()->getAllRewardData();
    if (QHUtilities::IsABTestV3_B()) {
        std::ranges::copy(MatchManager::instance()->getAllRewardData(), std::back_inserter(rewards));
        // Newest first; rewards with equal times keep their order, activities before matches.
        std::ranges::stable_sort(rewards, std::greater{}, &ARewardData::time);
    }
    std::vector<std::vector<CollectionData>> rows;
    for (const ARewardData& reward : rewards) {
        // Five rewards make rows of 2, 2 and 1; no rewards give no rows at all, not one empty row.
        if (rows.empty() || rows.back().size() == 2) rows.emplace_back();
        rows.back().push_back(entryOf(reward));
    }
    return rows;
}
