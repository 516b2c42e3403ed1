/*
 * Checks how robots gather points as time passes, how the player is placed among them and what
 * that place earns. Matches and contests keep separate boards, and both are saved to files, so the
 * tests can restart, damage or rewrite them. A match is settled by a tick after its end, a contest
 * when it is asked whether a reward is due.
 */
#include "game/events/EventFixture.h"

namespace {

using LeaderboardTest = EventFixture;
constexpr auto kByTotal = MatchSortType::TotalScore;

TEST_F(LeaderboardTest, RobotsTakeOneChanceAPeriodUntilTheirCap) {
    // The wait is in minutes while `catchUp` takes seconds. After 95 minutes three periods of 30
    // are complete, and with equal bounds each brings 10 points. The cap of 15 stops a robot only
    // once it is reached, so the second ends at 20. A wait of 0 earns the same as 30 here, and a
    // top score of 0 earns nothing.
    const Contestant steady{.time_cd = 30, .if_play = 1, .score_min = 10, .score_max = 10};
    Leaderboard board{{1, steady}, {2, steady}, {3, steady}, {4, steady}};
    board[2].cap = 15;
    board[3].time_cd = 0;
    board[4].score_max = 0;
    EXPECT_TRUE(leaderboard::catchUp(board, 95 * 60));
    // The fourth period ends at 120 minutes, so nothing changes yet.
    EXPECT_FALSE(leaderboard::catchUp(board, 119 * 60));
    std::vector<float> totals;
    for (const auto& [id, robot] : board) totals.push_back(robot.totle_score);
    EXPECT_EQ(totals, (std::vector<float>{30, 20, 0, 30}));
}

TEST_F(LeaderboardTest, AMatchIsKeptAcrossARestartAndRebuiltWhenItsFileIsDamaged) {
    start(5);
    matchBoard.addSelfScore(500);
    const auto before = matchBoard.getPlayerDatas(kByTotal);
    std::set<std::string> names;
    for (const auto& entry : before) names.insert(entry.nick_name);
    EXPECT_EQ(names.size(), 100u);

    start(5);
    const auto after = matchBoard.getPlayerDatas(kByTotal);
    EXPECT_TRUE(std::ranges::equal(before, after, {}, &Contestant::totle_score, &Contestant::totle_score));

    // Valid JSON of the wrong shape, a field of the wrong type and a text cut short. Each must
    // lead to a full new board with the player back at 0.
    for (const char* damage : {"[1]", R"({"0": 5, "1": {"nick_name": 3}})", "{\"0\":"}) {
        Files::write(matchBoard.getLocalDataPath(), damage);
        start(5);
        EXPECT_EQ(matchBoard.getPlayerDatas(kByTotal).size(), 100u);
        EXPECT_EQ(matchBoard.getSelfTotalScore(), 0);
    }
}

TEST_F(LeaderboardTest, TheFinalPlaceBecomesAMedal) {
    start(5);
    for (const auto& [place, tier] : {std::pair{1, 1}, {3, 3}, {10, 4}, {11, 0}}) {
        // Read before the tick, which closes this match and moves on.
        const int id = matches.getID();
        plinvo::Clock::set(static_cast<double>(matches.getEndTime() + 1));
        // The player wins ties.
        matchBoard.addSelfScore(matchBoard.getPlayerDatas(kByTotal)[place - 1].totle_score);
        tick();
        const ARewardData newest = matches.getAllRewardData().front();
        // Eleventh place adds no reward, so the newest one still belongs to an earlier match;
        // comparing ids keeps its medal from being counted here.
        EXPECT_EQ(newest.actId == id ? newest.lvl : 0, tier) << place;
    }
    EXPECT_EQ(rules::player().getTotalMatchGameFirstTimes(), 1);
    // The later, worse places must not replace the best one.
    EXPECT_EQ(matchBoard.getSelfBestMatchGameOrder(kByTotal), 1);
}

TEST_F(LeaderboardTest, WithoutRobotsThePlayerHasNoPlaceAndWinsNothing) {
    start(5);
    Files::remove(matchBoard.getLocalDataPath());
    matchBoard.reset();
    // With the saved board removed as well, there is nowhere left to get robots from. Being alone
    // with 500 points must not count as first place.
    Files::setPackageRoot(home());
    matchBoard.addSelfScore(500);
    matchBoard.endMatch();
    EXPECT_EQ(matches.getTotalRewardCount(), 0);
    EXPECT_EQ(matchBoard.getSelfBestMatchGameOrder(kByTotal), 0);
}

TEST_F(LeaderboardTest, ContestsGoThroughEveryRobotTable) {
    std::multiset<std::string> tables;
    for (int id = 1; id <= 6; ++id) {
        tables.insert(contestBoard.getRobotRankCfgTableName(id));
        // The table depends on the contests joined so far, so the count is raised after each pick.
        // Six picks must then name six different tables.
        contest.setJoinedCollectActCount(id);
    }
    for (int table = 1; table <= 6; ++table) EXPECT_EQ(tables.count(fmt::format("collect_act_rank_{}", table)), 1u);
}

TEST_F(LeaderboardTest, AnEndedContestPaysItsWinnerOnce) {
    contest.setTriggerCollectActInfo(contest.getNowTime());
    contestBoard.initRobData(1);
    Leaderboard board = contestBoard.loadDataFromFile(1);
    ASSERT_EQ(board.size(), 50u);
    // Entry 0 is the player, and 1000 points put them first.
    board[0].totle_score = 1000;
    contestBoard.saveDataFromMap(1, board);
    plinvo::Clock::advance(86400);
    EXPECT_FALSE(contest.isCanPutReward());

    contest.setJoinedCollectAct(1, true);
    EXPECT_TRUE(contest.isCanPutReward());
    // Asking is what settles the contest: the first call after joining says yes and records the
    // win, and the second must say no.
    EXPECT_FALSE(contest.isCanPutReward());
    EXPECT_EQ(contestBoard.getCollectAct1stCount(), 1);
    const int coins = rules::player().getCurrentCoins();
    contest.putRewards(contestBoard.getCollectActRank(1));
    // The balance is compared after both calls, so coins paid for eleventh place would show as a
    // surplus.
    contest.putRewards(11);
    EXPECT_EQ(rules::player().getCurrentCoins(), coins + 100);
}

}  // namespace
