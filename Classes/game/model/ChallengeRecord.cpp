/*
 * Books one finished daily challenge into the player's saved data and then sends it to analytics.
 * In recordChallenge() a win marks the calendar day and, if that day had not been won before, goes
 * through recordFirstWin() for the tallies and trophies, while a loss leaves a mark on the date.
 * Both outcomes raise the number of games played before report() reads it.
 */
#include "game/model/ChallengeRecord.h"

#include "analytics/TAData.h"
#include "data/StatisticsMgr.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"
#include "sdk/Clock.h"

using rules::player;

namespace {

bool isToday(ChallengeDate date) {
    const auto today = plinvo::Sta::today();
    return today.year == date.year && today.month == date.month && today.day == date.day;
}

void count(int tally) { player().setChallengeData(tally, player().getChallengeData(tally) + 1); }

void awardTrophy(int trophy) {
    count(trophy);
    count(challenge_tally::kTrophies);
}

void recordFirstWin(ChallengeDate date) {
    count(challenge_tally::kDaysWon);
    if (isToday(date)) count(challenge_tally::kDaysWonOnTheDay);

    // The calendar does not hold this win yet, hence the 1: nine stored days make this the tenth
    // and earn the trophy.
    const int daysWon = StatisticsMgr::getChallengeCount(date.year, date.month) + 1;
    if (daysWon == 10) awardTrophy(challenge_tally::kTenDayTrophies);
    if (daysWon == 20) awardTrophy(challenge_tally::kTwentyDayTrophies);
    if (daysWon == QHUtilities::getMonthAllDay(date.year, date.month)) awardTrophy(challenge_tally::kFullMonthTrophies);
    TAData::getInstance()->user.set.awards_challenge.setValue(player().getChallengeData(challenge_tally::kTrophies));
}

void report(ChallengeDate date) {
    auto* data = TAData::getInstance();
    const int games = player().getChallengeTimes();
    data->user.set.total_challenge.setValue(games);
    data->common.challenge_stage.setValue(games);
    data->common.challenge_win_rate.setValue(analytics::challengeWinRate());
    TAData::SendEventDailyChallenge(plinvo::Clock::localTime(date.year, date.month, date.day), isToday(date));
}

}  // namespace

void recordChallenge(ChallengeDate date, bool won) {
    const auto [year, month, day] = date;
    if (won) {
        // Asked before setChallengeData() marks the day, or no win would count as the first.
        if (!StatisticsMgr::getIsChallenge(year, month, day)) recordFirstWin(date);
        StatisticsMgr::setChallengeData(year, month, day, true);
        player().setDailyGoalsPlayChallengeTimes(player().getDailyGoalsPlayChallengeTimes() + 1);
        player().deleteChallengeOffset(year, month, day);
        player().setChallengeWins(player().getChallengeWins() + 1);
    } else {
        // GameModel::updateMapLib() deals this date from the easiest library until a win deletes
        // the mark.
        player().setChallengeOffset(year, month, day, 1);
    }
    player().setChallengeTimes(player().getChallengeTimes() + 1);
    report(date);
}
