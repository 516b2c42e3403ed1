/*
 * Records challenges, scores and activity weeks through StatisticsMgr's static functions, then
 * reads them back through the manager, a fresh StatisticsFile or the raw JSON on disk. That state
 * is shared by the whole process, so the fixture clears it before and after each test. Several
 * expectations depend on the current date, which some tests set with setClock before recording.
 */
#include "data/StatisticsMgr.h"

#include <filesystem>

#include "data/StatisticsFile.h"
#include "rules/QHUtilities.h"
#include "support/CentralEuropeanTime.h"
#include "support/StageTest.h"

class Statistics : public StageTest {
protected:
    Statistics() { StatisticsMgr::cleanData(); }
    ~Statistics() override { StatisticsMgr::cleanData(); }

    const std::string path = home() + "statisticsdata.json";
};

TEST_F(Statistics, AChallengeCountsOnceAndIsThereAfterARestart) {
    // Day 16 is recorded twice but counted once, so challengeCount ends at 2 for days 16 and 3.
    for (int day : {16, 3, 16}) StatisticsMgr::setChallengeData(2026, 12, day, true);
    EXPECT_TRUE(StatisticsMgr::getSameDayChallenge(2026, 12, 16));
    EXPECT_FALSE(StatisticsMgr::getSameDayChallenge(2026, 12, 3));
    // With 16 and 3 taken, 15 is the nearest earlier day that has no entry.
    EXPECT_EQ(QHUtilities::defaultDay(2026, 12, 31, 16), 15);

    EXPECT_EQ(json::parse(Files::read(path)), json::parse(R"({"2026": {"12": {"challengeCount": 2,
        "16": {"isChallenge": 1, "sameDay": 1}, "3": {"isChallenge": 1, "sameDay": 0}}}})"));
    EXPECT_EQ(StatisticsFile().getInt("/2026/12/challengeCount"), 2);
}

TEST_F(Statistics, ADamagedFileStartsAnew) {
    // The first three texts do not parse; the others are valid JSON with the wrong type at the
    // root, the year or the month. set() has to replace such a value by an object to build its
    // path.
    for (const char* damaged : {"", "x", R"({"2026": {"12")", "[1, 2]", R"({"2026": 7})", R"({"2026": {"12": [0]}})"}) {
        Files::write(path, damaged);
        StatisticsFile file;
        EXPECT_EQ(file.getInt("/2026/12/challengeCount"), 0);
        file.set("/2026/12/3/isChallenge", 1);
        file.save();
        EXPECT_EQ(json::write(json::parse(Files::read(path))), R"({"2026":{"12":{"3":{"isChallenge":1}}}})") << damaged;
    }
}

TEST_F(Statistics, SavingNeverWritesIntoTheOldFile) {
    // A hard link is a second name for the same data. Writing in place would change "old" too,
    // while putting a new file at the path leaves "{}" there.
    std::filesystem::create_hard_link(path, home() + "old");
    StatisticsMgr::setChallengeData(2026, 12, 16, true);
    EXPECT_EQ(Files::read(home() + "old"), "{}");
}

TEST_F(Statistics, OffersAChallengeUntilSixMonthsAreWon) {
    setClock(2027, 2, 10);
    for (int monthsOn = 0; monthsOn < 6; ++monthsOn) {
        // From the fifth round the month exceeds 12: 9 + 4 = 13 has to carry over into January
        // 2027.
        const auto month = plinvo::Sta::localDate(plinvo::Clock::localTime(2026, 9 + monthsOn, 1));
        const int days = month.month == 2 ? 10 : QHUtilities::getMonthAllDay(month.year, month.month);
        // Leaving out 1 September keeps the first of the six months one day short, so the offer
        // stands until that day is recorded below.
        for (int day = monthsOn == 0 ? 2 : 1; day <= days; ++day)
            StatisticsMgr::setChallengeData(month.year, month.month, day, false);
    }
    EXPECT_TRUE(QHUtilities::bNeedAutoPopDaily());
    StatisticsMgr::setChallengeData(2026, 9, 1, false);
    EXPECT_FALSE(QHUtilities::bNeedAutoPopDaily());
}

TEST_F(Statistics, ScoresAddUpByDayMonthAndYear) {
    StatisticsMgr::setStatisticsData(40);
    StatisticsMgr::setStatisticsData(2026, 12, 1, 25.9f, false);
    StatisticsMgr::setStatisticsDataNew(2026, 11, 1, 70.5f, false);
    // The int total drops the fraction: 40 + 25 = 65. The float total for the year keeps the half:
    // 40 + 25 + 70.5 = 135.5.
    EXPECT_EQ(StatisticsMgr::getTotalScore(2026, 12, 0), 65);
    EXPECT_EQ(StatisticsMgr::getMaxScore(2026, 12, 0), 40);
    EXPECT_EQ(StatisticsMgr::getTimesNum(2026, 0, 0), 3);
    EXPECT_EQ(StatisticsMgr::getTotalScoreNew(2026, 0, 0), 135.5f);
}

TEST_F(Statistics, ActivityWeeksKeepTheirWeekdayAcrossAClockChange) {
    const CentralEuropeanTime zone;
    for (int day : {11, 13}) {
        setClock(2026, 3, day);
        StatisticsMgr::setActivityStart(plinvo::Clock::now());
        EXPECT_EQ(StatisticsMgr::getActivityCount(), 1);
    }
    // Clocks went forward on 29 March, so the 19 calendar days since the 11th lack an hour. The
    // new week must still start on Wednesday the 25th, 11 + 14.
    setClock(2026, 3, 30, 0, 30);
    EXPECT_EQ(StatisticsMgr::getActivityCount(), 0);
    StatisticsMgr::setActivityStart(plinvo::Clock::now());
    EXPECT_EQ(StatisticsMgr::getActivityCount(), 2);
    EXPECT_EQ(StatisticsMgr::getActivityId(2), 2);
    EXPECT_EQ(StatisticsFile().getDouble("/activity/2/startTime"), plinvo::Clock::localTime(2026, 3, 25));
}
