/*
 * Checks the player's saved values: defaults, limits, records by period, daily counts and the
 * notices sent on changes. Player methods and the tests work on the same shared Store, so a test
 * can plant a raw value and read it through the player, or the reverse. Moving the clock shows
 * which values end with their day and which remain. Many steps build on the values left by the
 * step before, so their order matters.
 */
#include "data/GameConstants.h"
#include "game/scene/GameDelegate.h"
#include "rules/Player.h"
#include "support/NoticeCounter.h"
#include "support/StageTest.h"

using rules::player;
using Period = GameBestScoreType;

class SavedState : public StageTest {
protected:
    Store& store = Store::shared();
};

TEST_F(SavedState, DamagedValuesReadAsDefaults) {
    store.setString("PLAYER_LEVEL", "seven");
    // 1e300 does not fit an int, so the default of 5 is returned; a number where text is expected
    // likewise gives "0".
    store.setDouble("GAME_PROP_TIPS_NUM", 1e300);
    store.setInt("LastVersion", 3);
    store.setInt("My_Coins", -5);
    EXPECT_EQ(player().getPlayerLevel(), 1);
    EXPECT_EQ(player().getGamePropTipsNum(), 5);
    EXPECT_EQ(player().GetLastVersion(), "0");
    EXPECT_EQ(player().getCurrentCoins(), 0);

    // Adding 50 would pass INT_MAX, so the total must stop there instead of wrapping to a negative
    // number.
    store.setInt("Earned_Coins", INT_MAX - 1);
    player().setCurrentCoins(50, false, 0, 0);
    EXPECT_EQ(player().getEarnedCoins(), INT_MAX);
}

TEST_F(SavedState, SurvivesARestart) {
    ASSERT_EQ(store.open(home() + "store.db"), Store::OpenResult::Opened);
    player().setCurrentCoins(120, false, 0, 0);
    player().setGameBestScoreByType(1, Period::Week, 310.5f);
    player().setPersonName("Åsa");
    player().setItemBuyTimeStamp(3, "ThemeBuyId");

    // Clearing the memory first, as the zero balance confirms, proves that the values below come
    // from the file.
    store.reset();
    ASSERT_EQ(player().getCurrentCoins(), 0);
    ASSERT_EQ(store.open(home() + "store.db"), Store::OpenResult::Opened);
    EXPECT_EQ(player().getCurrentCoins(), 120);
    EXPECT_EQ(player().getGameBestScoreByType(1, Period::Week), 310.5f);
    EXPECT_EQ(player().getPersonName(), "Åsa");
    // The key is the given name, an underscore and the item number. Equality holds only while the
    // clock has not moved since the purchase.
    EXPECT_EQ(store.getDouble("ThemeBuyId_3"), plinvo::Clock::now());
}

TEST_F(SavedState, PeriodKeysFollowTheLocalDate) {
    // The key joins the first argument, the period's number and the date parts. 5 March 2024 is
    // day 64 counting from 0: 31 + 29 + 4. Week rows sit on both sides of a change, such as 4 and
    // 5 January 2026 for weeks 0 and 1.
    const struct {
        int year, month, day;
        Period period;
        std::string prefix;
    } cases[] = {
        {2024, 3, 5, Period::Day, "1_0_2024_64"},    {2024, 3, 5, Period::Month, "1_2_2024_3"},
        {2024, 3, 5, Period::Year, "1_3_2024"},      {2024, 3, 5, Period::AllTime, "1_4"},
        {2023, 1, 7, Period::Week, "1_1_2023_1"},    {2023, 1, 8, Period::Week, "1_1_2023_2"},
        {2026, 1, 4, Period::Week, "1_1_2026_0"},    {2026, 1, 5, Period::Week, "1_1_2026_1"},
        {2026, 12, 31, Period::Week, "1_1_2026_52"},
    };
    for (const auto& c : cases) {
        setClock(c.year, c.month, c.day);
        EXPECT_EQ(player().getGameBestScoreTypeKey(1, c.period), c.prefix + "_GAME_BEST_SCORE_BY_TYPE");
    }
    const size_t stored = store.values().size();
    // Period::None has no key, so neither call may add an entry.
    player().setGameBestScoreByType(1, Period::None, 10);
    player().addBreakBestByType(Period::None);
    EXPECT_EQ(store.values().size(), stored);
}

TEST_F(SavedState, RecordsOnlyImproveAndEndWithTheirPeriod) {
    // One minute before midnight, so a small step of the clock later ends day, month and year
    // together.
    setClock(2026, 12, 31, 23, 59);
    for (float score : {100.f, 150.f, 120.f}) {
        player().setGameBestScoreByType(0, Period::Day, score);
        player().setGameBestScoreByType(0, Period::AllTime, score);
    }
    // The shortest time wins, and the negative one must not count as a record.
    for (double seconds : {80, 90, 70, -1}) player().setStageBestTimeByType(Period::Day, seconds);
    player().setBestScore(900);
    EXPECT_EQ(player().getDailyBestScore(), 150);
    EXPECT_EQ(player().getStageBestTimeByType(Period::Day), 70);

    setClock(2027, 1, 1, 0, 1);
    EXPECT_EQ(player().getDailyBestScore(), 0);
    // The all-time record survives the new year, and the 900 given to setBestScore does not
    // replace it.
    EXPECT_EQ(player().getBestScore(), 150);
}

TEST_F(SavedState, CountsLaunchesAndTheirDays) {
    // Going back from the 17th to the 16th adds a launch but no new day: four launches, two days.
    for (int day : {16, 16, 17, 16}) {
        setClock(2026, 12, day);
        player().setTodayLoadGame();
    }
    EXPECT_EQ(player().getTotalLoadTimes(), 4);
    EXPECT_EQ(player().getTotalLoadDays(), 2);
}

TEST_F(SavedState, VideosCountAsAnAchievementFromLevelSix) {
    std::vector<std::array<int, 3>> changes;
    const auto watch = Notifications::observe("EVENT_ACHIEVE_VALUE_CHANGED", [&](const Notice& notice) {
        const auto* change = notice.get<AchieveValueChange>();
        changes.push_back({change->id, change->oldCount, change->newCount});
    });
    NoticeCounter completed("NOTIFICATION_ACHIEVEMENTCOMPLETE");
    for (int level : {5, 6}) {
        player().setPlayerLevel(level);
        player().addWatchVideoNum();
    }
    // The video at level 5 leaves no trace: the one at level 6 still counts from 0 to 1, and that
    // completes an achievement.
    EXPECT_EQ(changes, (std::vector<std::array<int, 3>>{{9, 0, 1}}));
    EXPECT_EQ(completed.count, 1);
}

TEST_F(SavedState, DailyCountsHoldForTheirDayOnly) {
    NoticeCounter goals("NOTIFICATION_DAILYGOALSCOMPLETE");
    for (int i = 0; i < 5; ++i) player().addTodayMergeNumberCount(50);
    // The 250 merges send two notices, not one for each call.
    EXPECT_EQ(goals.count, 2);
    player().setBonusGotTime();
    player().setTodayBonusGotNO(3);
    for (int box : {0, 1, 2, 3, 5}) player().setOpenedProgressBox(box);
    EXPECT_EQ(player().getTodayBonusGotNO(), 3);
    // Five boxes are passed in, but four are counted.
    EXPECT_EQ(player().getTodayProgressBoxNum(), 4);

    // Midnight of the next day clears the daily counts and puts the bonus back to 1, while the cup
    // for the 16th is kept.
    setClock(2026, 12, 17, 0);
    EXPECT_EQ(player().getTodayMergeNumberCount(), 0);
    EXPECT_EQ(player().getTodayBonusGotNO(), 1);
    EXPECT_EQ(player().getTodayProgressBoxNum(), 0);
    EXPECT_EQ(player().getProgressCupNum(2026, 12, 16), 1);
}

TEST_F(SavedState, CountBoxKeepsTheShorterTime) {
    // A longer time never replaces the stored one: 420 leaves 300, then 200 takes over and 600
    // leaves it.
    for (auto [running, kept] : {std::pair{300.f, 300}, {420.f, 300}, {200.f, 200}, {600.f, 200}}) {
        GameDelegate::countBoxRemainTime = running;
        player().setCountBoxRemainTime();
        EXPECT_EQ(player().getCountBoxRemainTime(), kept);
    }
}

TEST_F(SavedState, ReadsTheSavedChallengeOnlyWhenItIsSound) {
    store.setString(kChallengeGameDataKey,
                    R"({"challengeYear":2026,"challengeMonth":5,"challengeDay":9,"challengeProgress":0.5})");
    EXPECT_TRUE(player().isChallengeGameDataExist(2026, 5, 9));
    // The progress is found although the date passed in is all zeros.
    EXPECT_EQ(player().getChallengeGameProgress(0, 0, 0), 0.5f);

    for (const char* text :
         {"", "{", "[1]", R"({"challengeYear":2026,"challengeMonth":"5","challengeDay":9,"challengeProgress":[]})"}) {
        store.setString(kChallengeGameDataKey, text);
        int year = -1, month = -1, day = -1;
        player().getChallengeGameDataDate(&year, &month, &day);
        // The date is written whole or not at all. In the last text year and day are sound, but
        // the month is a string, so all three keep their -1.
        EXPECT_EQ(std::tuple(year, month, day), std::tuple(-1, -1, -1)) << text;
        EXPECT_EQ(player().getChallengeGameProgress(0, 0, 0), 0) << text;
    }
}

TEST_F(SavedState, FailedBonusVideosLowerTheGradeToOne) {
    // Above grade 1 a failure lowers the grade and clears the count. At grade 1 it can go no
    // lower, so the failure stays counted.
    for (auto [grade, failures] : {std::pair{2, 0}, {1, 0}, {1, 1}}) {
        player().setCurrentBounsVideoFailTimes(1);
        EXPECT_EQ(player().getcurrentBounsVideoType(), grade);
        EXPECT_EQ(player().getCurrentBounsVideoFailTimes(), failures);
    }
}
