// What a new day resets and unlocks. Goals follow the device's clock, the spin the server's.
#include "Prelude.h"
#include "data/SaGameConfig.h"
#include "data/StatisticsMgr.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using namespace rules;

namespace {

// Decides when a day has turned, clears what belongs to the old day, and tells which daily
// features are open. ClearDailyData is the entry point; goals, spin and stage counts each compare
// a saved time of their own with a clock through isNewDay. Goals and stage counts save the new
// time as they reset, so a second call on the same day does nothing to them. The remaining methods
// only read saved values to answer questions for the screens.
constexpr double kDaySeconds = 86400;
constexpr double kSpinOfferSeconds = 7 * kDaySeconds;
constexpr int kGamesToUnlock = 3;
constexpr int kDailyStartScore = 100;
constexpr int kGoalBoxes = 3;
constexpr int kEarlierChallengeMonths = 5;

// A saved time of zero means that the event has not happened yet.
bool isNever(double time) { return std::abs(time) < std::numeric_limits<double>::epsilon(); }
// Any other date counts as new, an earlier one too.
bool isNewDay(double last, double now) { return isNever(last) || !QHUtilities::bSameDayWithUnixTimestamp(last, now); }
bool hasPlayedEnough() { return player().getPlayTimes() >= kGamesToUnlock; }

void resetBestScores() {
    if (QHUtilities::bPastDays(player().getFirstPlayTime(), deviceTime())) {
        // A later day starts from the player's own best, but from no more than 100: a best of 60
        // gives 60, a best of 5000 gives 100.
        player().setDailyBestScore(std::min(player().getBestScore(), kDailyStartScore), true);
    } else {
        player().setDailyBestScore(kDailyStartScore, true);
        // On the first day of play the overall best starts at 100 as well.
        player().setBestScore(kDailyStartScore);
    }
}

void resetGoalCounters() {
    player().setTodayMergeNumberCount(0);
    player().setCollectBlockNum(0);
    player().setCollectCoolNum(0);
    player().setStarNum(0);
    player().setDailyGoalsScores(0);
    player().setDailyGoalsPlayChallengeTimes(0);
    player().setDailyGoalsPlayVideoTimes(0);
}

void resetGoalRewards() {
    player().setPass3LevelsClaimed(false);
    player().setPass6LevelsClaimed(false);
    player().setPlayVideoClaimed(false);
    player().setPlayChallengeClaimed(false);
    // Boxes are numbered from 1, not 0.
    for (int box = 1; box <= kGoalBoxes; ++box) player().setDailyGoalsBoxOpened(box, false);
}

}  // namespace

void QHUtilities::ClearDailyData() {
    if (DailyGoalGetIsNewday()) DailyGoalClearData();
    if (DailySpinIsNewday()) player().clearDailySpinInfo();
    // The method makes its own new-day test, so none is needed here.
    if (IsABTestV16_B()) ClearDailyGameModelStageData();
}

bool QHUtilities::DailyGoalGetIsNewday() { return isNewDay(player().GetDailyGoalsLastShowTime(), deviceTime()); }

void QHUtilities::DailyGoalClearData() {
    player().setNewDayStartPlayTimes();
    resetBestScores();
    // Saving the time is what makes DailyGoalGetIsNewday false for the rest of the day.
    player().SetDailyGoalsLastShowTime(deviceTime());
    resetGoalCounters();
    resetGoalRewards();
    player().setIsTodayChallenge(false);
}

// getServerTime would not do here: its -1 for an invalid clock falls on another date and would
// read as a new day.
bool QHUtilities::DailySpinIsNewday() { return isNewDay(player().getDailySpinLoadTime(), getBestKnownTime()); }

bool QHUtilities::isDailySpinUnlock() { return hasPlayedEnough(); }

// Needs the spin unlocked and no reward taken yet. For the group with the limited offer, a trigger
// time of zero must be tested separately, because getDailySpinLeftTime answers 0 both for an offer
// not yet begun and for one that has run out.
bool QHUtilities::canShowDailySpinRedDot() {
    if (!isDailySpinUnlock() || player().getDailySpinRewardTimes() >= 1) return false;
    // One test group has the spin for a week only.
    return !IsABTestV16_C() || isNever(player().getDailySpinTriggerTime()) || getDailySpinLeftTime() > 0;
}

double QHUtilities::getDailySpinLeftTime() {
    const double offered = player().getDailySpinTriggerTime();
    const double now = getServerTime();
    // An invalid server clock gives -1, which is below any real offer time, so it too ends here
    // with 0.
    if (isNever(offered) || now < offered) return 0;
    // Two days into the offer, 604800 - 172800 leaves 432000 seconds; after the week the result
    // stays at 0.
    return std::max(offered + kSpinOfferSeconds - now, 0.0);
}

void QHUtilities::ClearDailyGameModelStageData() {
    if (!isNewDay(player().getStageGameModelTimeRecord(), deviceTime())) return;
    player().setStageGameModelTimeRecord(deviceTime());
    // Relies on the modes from easy to special having consecutive values.
    for (int mode = kPlayModelEasy; mode <= kPlayModelSpecial; ++mode) player().setStageGameModelTimes(mode, 0);
}

bool QHUtilities::IsActivityUnlock() {
    return !player().getActiveGameOpen() && hasPlayedEnough() && player().getTotalLoadDays() > 1;
}

bool QHUtilities::CheckActivityAutoUnlock() {
    const double firstLoad = player().getFirstLoadGameTime();
    if (player().getActiveGameOpen() || isNever(firstLoad)) return false;
    return isNewDay(firstLoad, getBestKnownTime()) && hasPlayedEnough();
}

// Looks for an unwon challenge in this month and the five before it, newest first, and stops at
// the first one found.
bool QHUtilities::bNeedAutoPopDaily() {
    auto date = plinvo::Sta::today();
    for (int monthsBack = 0; monthsBack <= kEarlierChallengeMonths; ++monthsBack) {
        // This month is searched back from today so that days still to come are not offered;
        // earlier months are searched from their end.
        const int startDay = monthsBack == 0 ? date.day : -1;
        if (defaultDay(date.year, date.month, getMonthAllDay(date.year, date.month), startDay) != -1) return true;
        // Stepping back from January gives month 0, which becomes December of the year before.
        if (--date.month == 0) {
            date.month = 12;
            --date.year;
        }
    }
    return false;
}

int QHUtilities::defaultDay(int year, int month, int daysInMonth, int startDay) {
    for (int day = startDay == -1 ? daysInMonth : startDay; day >= 1; --day) {
        if (!StatisticsMgr::getIsChallenge(year, month, day)) return day;
    }
    return -1;
}

bool QHUtilities::bShareGetCoins() {
    const int startDay = SaGameConfig::GetShareGetCoinsStartDay();
    const long midnight = localDateToUtcTime(static_cast<long>(player().getLastLoadGameTime()), 0, 0, 0);
    // Day 1 begins at local midnight of the last load date, so a start day of 3 adds 172800
    // seconds to it. A start day below 1 turns the reward off.
    return startDay >= 1 && getServerTime() >= static_cast<double>(midnight) + (startDay - 1) * kDaySeconds;
}
