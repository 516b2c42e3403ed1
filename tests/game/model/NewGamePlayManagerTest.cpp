/*
 * Covers the special play types: which type a game gets, which table is dealt for it, and how
 * challenges move from plain boards to obstacles. The manager keeps its progress in the store, so
 * tests reopen the store or relaunch to show that the order goes on. Tables are replaced where
 * exact ids or rates matter.
 */
#include "data/GameConstants.h"
#include "game/model/ModelTest.h"
#include "support/StageTest.h"

namespace {

using enum NewGameTableType;
using Ints = std::vector<int>;

class SpecialPlayTest : public ModelTest<StageTest> {
protected:
    int type() const { return int(model.getNewGamePlayType()); }

    Ints tableIds(int count, int libId, bool learning) {
        Ints ids;
        while (count-- > 0) ids.push_back(special.getInitTableId(Ice, libId, learning, 1, model.chance()));
        return ids;
    }
};

TEST_F(SpecialPlayTest, TypesAreTaughtThenLoopedAcrossRestarts) {
    // Each type is taught for three games, then the same order loops with two games each. The last
    // entry is the start of the second loop. The group decides the order.
    const std::pair<int, Ints> groups[] = {
        {4, {11, 11, 11, 12, 12, 12, 15, 15, 15, 13, 13, 13, 11, 11, 12, 12, 15, 15, 13, 13, 11}},
        {6, {13, 13, 13, 15, 15, 15, 11, 11, 11, 12, 12, 12, 13, 13, 15, 15, 11, 11, 12, 12, 13}},
    };
    for (const auto& [group, expected] : groups) {
        Store::shared().reset();
        // Each group has a store of its own, so no progress leaks from one to the other.
        Store::shared().open(fmt::format("{}store{}", home(), group));
        player.SetGuided(true);
        joinTestGroup(group);
        Ints types;
        while (types.size() < expected.size()) {
            startGame(kPlayModelSpecial);
            types.push_back(type());
            special.changeNewGamePlayLearnType();
            // Reopening the store and relaunching drops what is held in memory, so the next type
            // must follow from stored progress.
            Store::shared().reset();
            Store::shared().open(fmt::format("{}store{}", home(), group));
            relaunch();
        }
        EXPECT_EQ(types, expected);
    }
}

TEST_F(SpecialPlayTest, LostGamesMoveTheLessonOnAndAStoredGameDoesNotMoveTheLoop) {
    joinTestGroup(4);
    Ints types;
    for (int game = 0; game < 9; ++game) {
        startGame(kPlayModelSpecial);
        types.push_back(type());
        endGame(1);
    }
    // A lost game shortens a lesson from three games to two. The ninth game is the first of the
    // loop.
    EXPECT_EQ(types, (Ints{11, 11, 12, 12, 15, 15, 13, 13, 11}));

    // A save with a board is continued, so starting it must not use up a turn of the loop.
    Store::shared().setString(kGameDataKey, R"({"cubeMap":[[{"cubeNum":1}]]})");
    startGame(kPlayModelSpecial);
    EXPECT_EQ(special.getNewGamePlayLoopTimes(), 1);

    // A save without a board is not continued, so the new deal needs its type.
    Store::shared().setString(kGameDataKey, "{}");
    startGame(kPlayModelSpecial);
    EXPECT_EQ(special.getNewGamePlayLoopTimes(), 2);

    // A type outside the loop does not stop it: the next step lands on Vine.
    special.setNewGamePlayLoopType(NewGameTableType(99));
    special.setNewGamePlayLoopNext();
    EXPECT_EQ(special.getNewGamePlayLoopType(), Vine);
}

TEST_F(SpecialPlayTest, LearningTablesAreDealtInTurnWithTheirCodesSplit) {
    replaceTables("bLevel_11_d.txt", R"([{"table_id":501,"lib_id":2,"tables":[1105,1000,1100,2508]},
        {"table_id":502,"lib_id":2,"tables":[]}, {"table_id":9,"lib_id":2,"tables":3},
        {"table_id":503,"lib_id":2,"tables":[]}])");
    // A code splits at its hundreds: 1105 is type 11 with number 5. A remainder of zero stays 0
    // under type 10 but becomes 100 under type 11.
    EXPECT_EQ(special.getLearnTablesByType(Ice).at(0).tables, (Ints{5, 0, 100, 8}));
    EXPECT_EQ(special.getLearnTableTypesById(Ice, 501), (Ints{11, 10, 11, 25}));
    // Index 7 lies beyond the three usable tables, since table 9 has no list and is dropped.
    // Dealing goes on with 503 and wraps round.
    special.setNewGamePlayLearnIndex(Ice, 2, 7);
    EXPECT_EQ(tableIds(4, 2, true), (Ints{503, 501, 502, 503}));
    // A library without tables gives id 0.
    EXPECT_EQ(tableIds(1, 3, true), Ints{0});
}

TEST_F(SpecialPlayTest, GroupsAreDrawnByTheirRates) {
    replaceTables("nLevel_11_d.txt", R"([
        {"table_id":1,"lib_id":1,"lib_num":1,"rate":3,"tables":[]}, {"table_id":2,"lib_id":1,"lib_num":2,"rate":1,"tables":[]},
        {"table_id":3,"lib_id":1,"lib_num":1,"rate":900,"tables":[]},
        {"table_id":4,"lib_id":2,"lib_num":1,"rate":-5,"tables":[]}, {"table_id":5,"lib_id":2,"lib_num":1,"tables":[]},
        {"table_id":6,"lib_id":2,"lib_num":2,"rate":1,"tables":[]}])");
    // A group takes the rate of its first table, so the 900 is ignored and the odds are 3 to 1.
    // That gives group 2 about 1000 of 4000 draws, with a standard deviation near 27. Counting the
    // 900 would leave it about four.
    EXPECT_NEAR(std::ranges::count(tableIds(4000, 1, false), 2), 1000, 90);
    // Rates of -5 and 1 add up to -4, so nothing can be drawn by chance. Within the first group
    // tables 4 and 5 take turns.
    EXPECT_EQ(tableIds(3, 2, false), (Ints{4, 5, 4})) << "rates with no positive total take the first group";
}

TEST_F(SpecialPlayTest, ChallengesOnTheirOwnTablesTurnFromPlainToObstacles) {
    const auto deal = [&] {
        startChallenge(12, 1);
        model.chooseEventBoard();
        EXPECT_EQ(std::ssize(model.getInitTables()), model.getRowCfg() * model.getColCfg());
        return type();
    };
    EXPECT_EQ(deal(), 10);
    const Ints normalLayout = model.getInitTables();
    special.setChallegeLastFailed(true);
    special.setChallengeLoopIndex(1, 99, Plain, kPlayModelEasy);
    deal();
    // After a failure the table comes in a second layout. Looked up with false it is still the
    // normal one, but the board dealt differs.
    EXPECT_EQ(special.getChallengeTable(model.getInitTableId(), false), normalLayout);
    EXPECT_NE(model.getInitTables(), normalLayout);

    player.setChallengeWins(25);
    Ints types;
    for (int game = 0; game < 7; ++game) types.push_back(deal());
    // With 25 wins the boards carry obstacles, and the type changes after every three games.
    EXPECT_EQ(types, (Ints{15, 15, 15, 11, 11, 11, 15}));
    EXPECT_EQ(model.getGamePlayModel(), kPlayModelHard);

    special.addLast30GamesDiff(kPlayModelEasy);
    // The list holds 30 entries, so the 31st pushes out the easy one. A full list of expert games
    // then moves the next challenge from hard to expert.
    for (int game = 0; game < 30; ++game) special.addLast30GamesDiff(kPlayModelExpert);
    EXPECT_EQ(special.getLast30GamesDiff(), Ints(30, kPlayModelExpert));
    deal();
    EXPECT_EQ(model.getGamePlayModel(), kPlayModelExpert);
    EXPECT_EQ(Store::shared().getInt("ChallengeLoopIndex_12_15_2"), 1);
}

}  // namespace
