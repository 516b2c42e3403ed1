/*
 * Tests what depends on the calendar: the daily reset, the spin, events, gifts and date
 * arithmetic. A test moves the shared Clock, switches the time server on or off, and changes the
 * one player that the rules read. ClearDailyData has to run once to store a starting day before a
 * later call can detect a change, so the order of setting the clock, clearing and playing matters
 * throughout.
 */
#include "rules/Player.h"
#include "rules/QHUtilities.h"
#include "support/CentralEuropeanTime.h"
#include "support/StageTest.h"

using plinvo::Clock;
using rules::player;
using Date = plinvo::Sta::Date;

class DailyRules : public StageTest {
protected:
    static double at(const Date& d) {
        return static_cast<double>(Clock::localTime(d.year, d.month, d.day, d.hour, d.minute));
    }

    // Groups take effect only together with a version: on 16, group 1 turns on IsABTestV16_B and
    // group 2 IsABTestV16_C, while group 0 turns on neither.
    static void joinGroup(int group) {
        player().SetDiffVersion(16);
        QHUtilities::setFirebaseABIndex(group, true);
    }

    plinvo::TimeServer& server = *plinvo::TimeServer::getInstance();
    // The cases of 23 and 25 hours depend on this zone, where the clocks change on 29 March and 25
    // October 2026.
    const CentralEuropeanTime zone;
};

TEST_F(DailyRules, TheDayResetsWhenTheLocalDateChanges) {
    // The local date decides, not the time elapsed. On 25 October, 00:00 to 23:59 lasts 24 hours
    // 59 minutes and resets nothing, while 29 to 30 March resets after only 23 hours. A clock set
    // back from 4 to 3 May resets too, although bPastDays does not count that as a day gone by.
    const struct {
        const char* name;
        Date first, second;
        bool resets, isPast;
    } cases[] = {
        {"same day", {2026, 5, 4, 0, 0}, {2026, 5, 4, 23, 59}, false, false},
        {"midnight", {2026, 5, 4, 23, 59}, {2026, 5, 5, 0, 0}, true, true},
        {"month end", {2026, 1, 31, 23, 59}, {2026, 2, 1, 0, 0}, true, true},
        {"year end", {2026, 12, 31, 23, 59}, {2027, 1, 1, 0, 0}, true, true},
        {"a year on", {2026, 5, 4, 9, 0}, {2027, 5, 4, 9, 0}, true, true},
        {"a day of 25 hours", {2026, 10, 25, 0, 0}, {2026, 10, 25, 23, 59}, false, false},
        {"a day of 23 hours", {2026, 3, 29, 0, 0}, {2026, 3, 30, 0, 0}, true, true},
        {"clock set back", {2026, 5, 4, 9, 0}, {2026, 5, 3, 9, 0}, true, false},
        {"clock set back over a month end", {2026, 2, 1, 9, 0}, {2026, 1, 31, 9, 0}, true, true},
    };
    joinGroup(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clock::set(at(c.first));
        // Makes the first date the stored day and drops what the case before left behind.
        QHUtilities::ClearDailyData();
        // Today's games are counted from 1: four above the day's start gives 5, and after a reset
        // the start moves up to the current number, which gives 1.
        player().setPlayTimes(player().getNewDayStartPlayTimes() + 4);
        player().setDailyGoalsBoxOpened(3, true);
        player().setDailyRewardRecord(5, 2);
        player().setStageGameModelTimes(3, 7);

        Clock::set(at(c.second));
        QHUtilities::ClearDailyData();
        EXPECT_EQ(QHUtilities::getTodayPlayTimes(), c.resets ? 1 : 5);
        EXPECT_EQ(player().getDailyGoalsBoxOpened(3), !c.resets);
        // -1 marks a reward that has no record.
        EXPECT_EQ(player().getDailyRewardRecord(5), c.resets ? -1 : 2);
        EXPECT_EQ(player().getStageGameModelTimes(3), c.resets ? 0 : 7);
        EXPECT_EQ(QHUtilities::bPastDays(at(c.first), at(c.second)), c.isPast);
    }
}

TEST_F(DailyRules, WithoutAServerTheSpinGoesByTheLastServerTime) {
    server.setReachable(false);
    EXPECT_EQ(QHUtilities::getServerTime(), -1);
    EXPECT_EQ(QHUtilities::getBestKnownTime(), Clock::now());

    // The server must answer once so that there is a last server time to fall back on when it is
    // gone.
    server.setReachable(true);
    server.start(false);
    QHUtilities::ClearDailyData();
    server.setReachable(false);
    Clock::advance(86400);
    // A day later by the device clock the goals renew, but the spin waits for the server. Moving
    // the device clock therefore wins no extra spin while offline.
    EXPECT_TRUE(QHUtilities::DailyGoalGetIsNewday());
    EXPECT_FALSE(QHUtilities::DailySpinIsNewday());
    server.setReachable(true);
    EXPECT_TRUE(QHUtilities::DailySpinIsNewday());
}

TEST_F(DailyRules, OneGroupHasTheSpinForAWeek) {
    joinGroup(2);
    player().setPlayTimes(3);
    EXPECT_TRUE(QHUtilities::canShowDailySpinRedDot());
    // A week is 604800 seconds, so at an age of 604799 one second is left. A trigger time in the
    // future, as after a clock set back, gives 0 and not more than a week.
    for (auto [age, left] : {std::pair{604799, 1}, {604800, 0}, {-10, 0}}) {
        player().setDailySpinTriggerTime(Clock::now() - age);
        EXPECT_EQ(QHUtilities::getDailySpinLeftTime(), left);
        EXPECT_EQ(QHUtilities::canShowDailySpinRedDot(), left > 0);
    }
    // The last trigger time set above leaves no time, yet the dot shows again: the week binds
    // group 2, not group 0. Here one spin taken puts the dot out.
    joinGroup(0);
    EXPECT_TRUE(QHUtilities::canShowDailySpinRedDot());
    player().addDailySpinRewardTimes();
    EXPECT_FALSE(QHUtilities::canShowDailySpinRedDot());
}

TEST_F(DailyRules, EventsOpenOnALaterDayAfterThreeGames) {
    player().setFirstLoadGameTime(Clock::now());
    // The first two cases miss one condition each: three games on the 16th are too early, and two
    // on the 17th too few.
    for (auto [day, games, opens] : {std::tuple{16, 3, false}, {17, 2, false}, {17, 3, true}}) {
        setClock(2026, 12, day);
        player().setTodayLoadGame();
        player().setPlayTimes(games);
        EXPECT_EQ(QHUtilities::IsActivityUnlock(), opens);
        EXPECT_EQ(QHUtilities::CheckActivityAutoUnlock(), opens);
    }
}

TEST_F(DailyRules, EachGiftIsGivenOnce) {
    const auto giftAfter = [](int games) {
        // Emptied first, so that what stands at the front afterwards was given by this very call.
        player().removeRewardTool();
        player().setPlayTimes(games);
        QHUtilities::sendGiftPreGoGame();
        return player().getRewardVector().empty() ? kPropNone : player().getRewardVector().front();
    };
    EXPECT_EQ(giftAfter(2), kPropFirstDayGift);
    EXPECT_EQ(giftAfter(2), kPropNone);
    EXPECT_EQ(giftAfter(4), kPropNone);
    EXPECT_EQ(giftAfter(8), kPropDailyGift);

    // Clearing at 10 games starts a new count, so the same number earns nothing and 14 earns the
    // next gift.
    player().setPlayTimes(10);
    QHUtilities::DailyGoalClearData();
    EXPECT_EQ(giftAfter(10), kPropNone);
    EXPECT_EQ(giftAfter(14), kPropDailyGift);
    EXPECT_FALSE(QHUtilities::NeedPopDailyGift());
}

TEST_F(DailyRules, CalendarKnowsLeapYearsAndChangeoverDays) {
    EXPECT_EQ(QHUtilities::DateAddDays({2025, 12, 31}, 1), (Date{2026, 1, 1}));
    // 2000 is divisible by 400 and has a 29 February; 1900 is divisible by 100 only and has none.
    EXPECT_EQ(QHUtilities::DateAddDays({2000, 2, 28}, 1), (Date{2000, 2, 29}));
    EXPECT_EQ(QHUtilities::DateAddDays({1900, 2, 28}, 1), (Date{1900, 3, 1}));
    // Taking 15 hours off 15:00 would miss midnight on both dates: it gives 23:00 of the day
    // before in March and 01:00 in October.
    for (Date date : {Date{2026, 3, 29}, Date{2026, 10, 25}}) {
        const long midnight =
            QHUtilities::localDateToUtcTime(Clock::localTime(date.year, date.month, date.day, 15), 0, 0, 0);
        EXPECT_EQ(plinvo::Sta::localDate(midnight), date);
    }
}
