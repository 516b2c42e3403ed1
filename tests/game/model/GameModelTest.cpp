/*
 * Checks the game model from the start of a game to its end: grid, tile faces, table library,
 * table, score and the tallies kept on the player. A test sets up the player, starts a game
 * through the fixture, moves the stage by hand and reads back what the model chose. The library
 * has to be drawn after the stage is set, and the table after the library. Player and model are
 * shared singletons, so what one game books shapes the next within a test.
 */
#include <set>

#include "game/model/ModelTest.h"
#include "support/StageTest.h"

namespace {

using enum GameBestScoreType;
using Ints = std::vector<int>;

class GameModelTest : public ModelTest<StageTest> {
protected:
    // How often each library is drawn at a stage, in percent.
    void expectLibraryShares(int stage, const std::vector<double>& expected) {
        // With 6000 draws the standard error of a share is at most 0.65 points, so the tolerance
        // of 2.5 is almost four of them.
        constexpr int kDraws = 6000;
        std::vector<double> shares(10);
        model.setStageLevel(stage);
        for (int i = 0; i < kDraws; ++i) {
            model.updateMapLib();
            // Libraries are numbered from 1 to 10. Any other id makes at() throw instead of
            // spoiling a neighbouring count.
            shares.at(model.getMapLibId() - 1) += 100.0 / kDraws;
        }
        for (size_t lib = 0; lib < shares.size(); ++lib) {
            // A share of zero has no tolerance, so a single draw of a barred library fails.
            EXPECT_NEAR(shares[lib], expected[lib], expected[lib] == 0 ? 0 : 2.5)
                << "stage " << stage << " L" << lib + 1;
        }
    }
};

TEST_F(GameModelTest, EveryKindOfGameDealsATableThatFitsItsGrid) {
    // The test group can change the grid. Model 2 has ten columns in group -1 but nine in group 6,
    // and model 3 has 10 rows by 8 columns in group 3 but 12 by 9 in groups 4 and 5.
    const struct {
        int group;
        int playModel;
        int rows, cols;
        Size board;
        float marginX;
    } cases[] = {
        {-1, 0, 8, 6, {888, 1186}, 24},  {-1, 1, 10, 8, {1182, 1476}, 31}, {-1, 2, 12, 10, {1476, 1766}, 38},
        {6, 2, 12, 9, {1336, 1766}, 38}, {3, 3, 10, 8, {1182, 1476}, 31},  {4, 3, 12, 9, {1336, 1766}, 38},
        {5, 3, 12, 9, {1336, 1766}, 38},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("group {} model {}", c.group, c.playModel));
        joinTestGroup(c.group);
        startGame(c.playModel);
        EXPECT_EQ(model.getIsNewSpecialGamePlay(), c.playModel == kPlayModelSpecial);
        EXPECT_EQ(std::pair(model.getRowCfg(), model.getColCfg()), std::pair(c.rows, c.cols));
        EXPECT_EQ(model.getMapSize(), c.board);
        EXPECT_EQ(model.getMapPreX(), c.marginX);
        for (int stage = 1; stage <= 12; ++stage) {
            model.setStageLevel(stage);
            model.updateMapLib();
            model.initMahjongData();
            // Dealing is what picks the table id, so this must come before getInitTableId is read.
            // The id must then lead back to the library drawn for this stage.
            const Ints table = model.getInitTables();
            ASSERT_EQ(std::ssize(table), c.rows * c.cols);
            EXPECT_EQ(model.getLibIdByTableId(model.getInitTableId()), model.getMapLibId());
            EXPECT_TRUE(std::ranges::all_of(table, [&](int number) { return model.getMahjongResType(number) > 0; }));
        }
    }
}

TEST_F(GameModelTest, StartParametersServeOneGame) {
    GameDelegate::gameStartType = "Restart";
    // The fixture asks for the expert model, but a valid challenge date chooses its own, here the
    // hard one.
    startChallenge(6, 10);
    EXPECT_TRUE(model.getIsChallenge());
    EXPECT_EQ(model.getGamePlayModel(), kPlayModelHard);
    EXPECT_EQ(model.getGameStartType(), "Restart");
    EXPECT_EQ(model.getGameCollectTypeStr(), "Puzzle");
    EXPECT_EQ(model.getMapLibId(), 8);
    model.addScore(50);
    model.setNeedGuideFlower(true);
    model.updateCollectDatas({{}});

    // No parameters are set this time, so the game shows what is left of the last one: model,
    // start type, score and goals are back at their defaults. Only the flower guide flag outlives
    // the game.
    model.initGameData();
    EXPECT_TRUE(model.isNormalGameMode());
    EXPECT_EQ(model.getGamePlayModel(), kPlayModelEasy);
    EXPECT_EQ(model.getGameStartType(), "NewDeal");
    EXPECT_EQ(model.getScore(), 0);
    EXPECT_TRUE(model.getCollectItemDatas().empty());
    EXPECT_TRUE(model.getNeedGuideFlower());

    // There is no month 13, so the date is refused and the expert model that the fixture asked for
    // stands.
    startChallenge(13, 15);
    EXPECT_FALSE(model.getIsChallenge());
    EXPECT_EQ(model.getGamePlayModel(), kPlayModelExpert);
}

TEST_F(GameModelTest, TheTutorialHasItsOwnGridAndCountsAsNoGame) {
    player.SetGuided(false);
    // The tutorial goes before the challenge date for a player who has not been guided.
    startChallenge(6, 10);
    EXPECT_FALSE(model.getIsChallenge());
    EXPECT_EQ(std::pair(model.getRowCfg(), model.getColCfg()), std::pair(7, 5));
    EXPECT_EQ(model.getMahjongResType(1), 15);
    // A number without a face gives 0, which is why dealt tables elsewhere are checked for faces
    // above 0.
    EXPECT_EQ(model.getMahjongResType(8), 0);
    // Ending the tutorial marks the player as guided but books no game.
    model.gameOver();
    EXPECT_FALSE(player.ShouldGuide());
    EXPECT_EQ(player.getPlayTimes(), 0);
}

TEST_F(GameModelTest, ASavedGridSizeStandsUnlessNoBoardHasIt) {
    startGame(kPlayModelEasy);
    // Rows and columns are judged apart. A board can have 12 rows but not 12 columns, so a saved
    // 12 keeps its rows and falls back to the 6 columns of the easy game. Zero and huge values
    // fall back on both sides.
    for (const auto& [saved, rows, cols] : {std::array{10, 10, 10}, {12, 12, 6}, {0, 8, 6}, {1 << 30, 8, 6}}) {
        model.setMapRowCfg(saved);
        model.setMapColCfg(saved);
        EXPECT_EQ(std::pair(model.getRowCfg(), model.getColCfg()), std::pair(rows, cols)) << saved;
    }
}

TEST_F(GameModelTest, FirstGamesTakeTheirTablesAndFacesInTurn) {
    // Three tables take turns, each with its own first face, and the fourth game is back at table
    // 72. All of them belong to library 1.
    for (const auto& [table, firstFace] : {std::pair{72, 25}, {97, 44}, {105, 35}, {72, 25}}) {
        startGame(kPlayModelEasy);
        EXPECT_EQ(model.getMahjongResType(1), firstFace);
        model.getInitTables();
        EXPECT_EQ(std::pair(model.getInitTableId(), model.getMapLibId()), std::pair(table, 1));
    }
    // An index past the list starts it again. Wrapping 4000 over three tables would give index 1,
    // table 97, but table 72 is expected.
    player.setFirstGameTableIndex(kPlayModelEasy, 4000);
    startGame(kPlayModelEasy);
    model.getInitTables();
    EXPECT_EQ(std::pair(model.getInitTableId(), model.getMahjongResType(1)), std::pair(72, 25));
}

TEST_F(GameModelTest, DrawnFacesAreAllDifferentAndFollowTheirSuits) {
    constexpr int kBoards = 4000;
    // The suit of a face is its tens digit. The list begins at number 4 and covers 27 numbers,
    // which with the free numbers 1 to 3 makes the 30 faces of a board.
    const Ints suits{4, 2, 3, 1, 4, 2, 3, 1, 4, 2, 3, 1, 4, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 6, 5, 6, 5};
    startGame(kPlayModelHard);
    std::map<int, double> leadShares;
    for (int board = 0; board < kBoards; ++board) {
        model.initMahjongData();
        std::set<int> faces;
        for (const auto& [number, face] : model.mahjongResTypes) {
            faces.insert(face);
            ASSERT_TRUE(number < 4 || face / 10 == suits.at(number - 4)) << number;
        }
        ASSERT_EQ(faces.size(), 30u);
        // The weights of the five leading faces below add up to 191. Scaling by that sum lets a
        // share be compared with its weight directly: 46 stands for 46/191, about 963 of the 4000
        // boards.
        leadShares[model.getMahjongResType(1)] += 191.0 / kBoards;
    }
    for (const auto& [face, weight] : {std::pair{45, 46}, {46, 46}, {47, 47}, {21, 21}, {31, 31}}) {
        EXPECT_NEAR(leadShares[face], weight, 4) << face;
    }
}

TEST_F(GameModelTest, LibrariesAreDrawnByStageStreakAndRecord) {
    startGame(kPlayModelEasy);
    // Some rows add up to 101 or 99.5 rather than 100, which the tolerance absorbs.
    expectLibraryShares(1, {26, 25, 25, 25, 0, 0, 0, 0, 0, 0});
    expectLibraryShares(40, {0, 0, 0, 6, 10, 10, 15, 20, 20, 20});
    // The streak is read at each draw, so no new game is needed. At stage 1 a streak of three
    // lifts library 1 from about a quarter of the draws to 70 percent.
    player.setEasyModelUnBreakLevelThreeTimes(3);
    expectLibraryShares(1, {70, 10, 10, 10, 0, 0, 0, 0, 0, 0});
    player.setEasyModelUnBreakLevelThreeTimes(9);
    expectLibraryShares(3, {49, 12, 12, 9, 9, 9, 0, 0, 0, 0});

    player.setHardModelUnBreakLevelOneTimes(5);
    startGame(kPlayModelExpert);
    expectLibraryShares(1, {86, 14, 0, 0, 0, 0, 0, 0, 0, 0});
    // Breaking the stage record brings the hardest library, but not before stage 3: stage 2 still
    // draws from libraries 1 to 4.
    model.setIsBreakMaxStageLevel(true);
    expectLibraryShares(2, {36, 30, 25, 10, 0, 0, 0, 0, 0, 0});
    expectLibraryShares(3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 100});
    // Seven games without a new best stage soften this. Half the draws still take library 10, and
    // the rest spread over the first six.
    player.setUnBreakMaxStageleLevelTimes(kPlayModelExpert, 7);
    expectLibraryShares(3, {8, 12, 10, 10, 7, 2.5, 0, 0, 0, 50});

    startGame(kPlayModelHard);
    expectLibraryShares(1, {31, 30, 20, 20, 0, 0, 0, 0, 0, 0});
    player.SetDiffVersion(4);
    expectLibraryShares(1, {16, 20, 25, 25, 15, 0, 0, 0, 0, 0});
}

TEST_F(GameModelTest, PostCardLevelsClimbMoreSlowlyAfterEachFailure) {
    // The step from stage to stage shrinks with each lost try: two libraries at first, then one,
    // then none. On the first try stage 6 would reach library 11 and is held at 10.
    for (const Ints& expected : {Ints{1, 3, 5, 7, 9, 10, 10}, {1, 2, 3, 4, 5, 6, 7}, {1, 1, 1, 1, 1, 1, 1}}) {
        startPostCardLevel(3);
        ASSERT_TRUE(model.isPostCardActivity());
        EXPECT_TRUE(model.isCollectPuzzle()) << "a level with no module has no score to aim for";
        model.setCollectType(GameCollectType::TargetScore);
        Ints libraries;
        for (int stage = 1; stage <= 7; ++stage) {
            model.setStageLevel(stage);
            model.updateMapLib();
            libraries.push_back(model.getMapLibId());
        }
        EXPECT_EQ(libraries, expected);
        // Ended without a win, so the next round of the loop meets a level that was failed once
        // more.
        endGame(7);
    }
    EXPECT_EQ(player.getActivityGameTotalCount(), 3);
    EXPECT_EQ(player.getCommonGameTotalCount(), 0);
}

TEST_F(GameModelTest, DamagedTablesArePassedOver) {
    // With an easy game on record the table comes from the drawn library and not from the fixed
    // list for first games.
    player.addGamePlayTimes(kPlayModelEasy);
    // The bad entries are a number, a null, an id given as text, a missing table and a table
    // holding text. Only table 4 is usable, so all ten deals must return it.
    replaceTables("easy.txt", R"([7, null, {"table_id":"1","lib_id":1,"tables":[1]}, {"table_id":2,"lib_id":1},
        {"table_id":3,"lib_id":1,"tables":[1,"x"]}, {"table_id":4,"lib_id":1,"tables":[6,6]}])");
    startGame(kPlayModelEasy);
    model.setMapLibId(1);
    for (int deal = 0; deal < 10; ++deal) EXPECT_EQ(model.getInitTables(), (Ints{6, 6}));
    model.setMapLibId(2);
    // A library without tables deals an empty board and leaves the id of the last dealt table in
    // place.
    EXPECT_EQ(model.getInitTables(), Ints{});
    EXPECT_EQ(model.getInitTableId(), 4);

    replaceTables("easy.txt", "[{");
    startGame(kPlayModelEasy);
    EXPECT_EQ(model.getInitTables(), Ints{});
}

TEST_F(GameModelTest, BestScoresFallFromTheNearestToAllTime) {
    startGame(kPlayModelEasy);
    model.addScore(2000);
    EXPECT_FALSE(model.updateBestScore()) << "a first score beats nothing";
    // Scores enter the records as they are added, so these games need no gameOver. They leave 500
    // as the best of the day, 800 of the week and 2000 of all time.
    for (const auto& [day, score] : {std::pair{21, 800}, {22, 500}}) {
        setClock(2026, 12, day);
        startGame(kPlayModelEasy);
        model.addScore(score);
    }

    startGame(kPlayModelEasy);
    // The running scores are 500, 501, 601, 801, 2001 and 3001. Equalling the 500 announces
    // nothing, and each record is announced once, when it is first passed. That is why 601 and
    // 3001 stay silent.
    const std::pair<float, const char*> steps[] = {
        {500, ""}, {1, "new_besttoday"}, {100, ""}, {200, "new_bestweek"}, {1200, "new_bestall"}, {1000, ""}};
    for (const auto& [points, announcement] : steps) {
        model.addScore(points);
        EXPECT_EQ(model.updateBestScore() ? model.getBreakBestShowString() : "", announcement) << model.getScore();
    }
    EXPECT_EQ(player.getGameBestScoreByType(kPlayModelEasy, Month), 3001);

    startChallenge(12, 1);
    // The challenge is played on the hard model, whose record must stay untouched.
    model.addScore(9000);
    EXPECT_EQ(player.getGameBestScoreByType(kPlayModelHard, AllTime), 0);
}

TEST_F(GameModelTest, CollectedCardsStopAtTheirTarget) {
    model.setCollectType(GameCollectType::Cards);
    // In each item the fourth number is the target and the fifth the count so far. Adding 3 to 4
    // of 5 stops at 5, and a full item then refuses more.
    model.updateCollectDatas({{2, 7, 33, 5, 4}, {2, 8, 34, 2, 0}});
    EXPECT_TRUE(model.addCollectCardNum(7, 3));
    EXPECT_FALSE(model.addCollectCardNum(7, 2));
    EXPECT_EQ(model.getCollectItemDatas()[0].collectedNum, 5);
    EXPECT_FALSE(model.checkCollectGameWin(true));
    model.addCollectCardNum(8, 2);
    EXPECT_TRUE(model.checkCollectGameWin(false));
}

TEST_F(GameModelTest, TheInputLockNestsAndPausesAreCounted) {
    // Releasing a lock that is not held must not go below zero. Otherwise two locks and one
    // release would end at zero and open the input too early.
    model.subBreakTouchCount();
    model.addBreakTouchCount();
    model.addBreakTouchCount();
    model.subBreakTouchCount();
    EXPECT_FALSE(model.canOperator());
    model.subBreakTouchCount();
    EXPECT_TRUE(model.canOperator());

    // The first call has no earlier moment to measure from, so its 500 seconds do not count. Of
    // the others only 60 reaches the limit.
    for (int pause : {500, 59, 60, 59}) {
        plinvo::Clock::advance(pause);
        model.recordOperatorTimeSpace();
    }
    EXPECT_EQ(model.getStayTimes(), 1);
}

TEST_F(GameModelTest, StreaksGrowUntilTheirStageIsPassed) {
    player.setMaxStageLevel(kPlayModelHard, 3);
    // The best stage is 3 at the start. Reaching stage 3 ends the streak of short games, but only
    // stage 4 is a record, and reaching 4 again counts as a game without one.
    const struct {
        int stage, shortGames, gamesSinceRecord;
    } games[] = {{1, 1, 1}, {2, 2, 2}, {3, 0, 3}, {4, 0, 0}, {4, 0, 1}};
    for (const auto& game : games) {
        startGame(kPlayModelHard);
        // Play raises the player's best stage before the game ends, while the model keeps the one
        // from its start. Booking compares the two.
        player.setMaxStageLevel(kPlayModelHard, std::max(game.stage, model.getLastMaxStageLevel()));
        endGame(game.stage);
        EXPECT_EQ(player.getNormalModelUnBreakLevelTwoTimes(), game.shortGames);
        EXPECT_EQ(player.getUnBreakMaxStageleLevelTimes(kPlayModelHard), game.gamesSinceRecord);
    }
    EXPECT_EQ(player.getPlayTimes(), 5);
    EXPECT_EQ(player.getGameNormalMapLibOffset(), -3);
}

TEST_F(GameModelTest, AMonthOfChallengesEarnsThreeTrophies) {
    setClock(2026, 2, 28);
    // This lost game makes the 10th a failed date, so its next try is dealt from library 1 instead
    // of 8.
    startChallenge(2, 10);
    endGame(1);
    startChallenge(2, 10);
    EXPECT_EQ(model.getMapLibId(), 1) << "a lost date is eased";

    Ints trophyDays;
    for (int day = 1; day <= 28; ++day) {
        const int before = player.getChallengeData(challenge_tally::kTrophies);
        // Each day is won twice. The second win finds the crown already there and must add neither
        // a day nor a trophy.
        for (bool again : {false, true}) {
            startChallenge(2, day);
            EXPECT_EQ(model.getDayHaveCrow(), again);
            endGame(1, true);
        }
        // Adds the day once for each trophy gained, so a day that earned two would appear twice.
        trophyDays.insert(trophyDays.end(), player.getChallengeData(challenge_tally::kTrophies) - before, day);
    }
    EXPECT_EQ(trophyDays, (Ints{10, 20, 28}));
    EXPECT_EQ(player.getChallengeData(challenge_tally::kDaysWon), 28);
    // Only the 28th is won on the date the clock shows.
    EXPECT_EQ(player.getChallengeData(challenge_tally::kDaysWonOnTheDay), 1);
    // Two wins on each of 28 days make 56, and the lost game at the start makes 57 games.
    EXPECT_EQ(std::pair(player.getChallengeWins(), player.getChallengeTimes()), std::pair(56, 57));
    startChallenge(2, 10);
    EXPECT_EQ(model.getMapLibId(), 8);
}

}  // namespace
