/*
 * Feeds small JSON tables to GameDataMgr and checks the lookups built on them, for sound, odd and
 * damaged content. The fixture creates the table folders in the test's home and makes that the
 * package root, so files written there are read as packaged data. Tests write their tables first
 * and then query; box progress instead comes from the player's saved word count.
 */
#include <filesystem>

#include "data/CodeMixUtil.h"
#include "data/GameDataMgr.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"
#include "support/StageTest.h"

class DataTables : public StageTest {
protected:
    DataTables() {
        for (const char* folder : {"Data", "xdata"}) std::filesystem::create_directory(home() + folder);
        Files::setPackageRoot(home());
    }

    const GameDataMgr& tables = *GameDataMgr::getGameInstance();
};

TEST_F(DataTables, LevelsFormStagesAndPuzzleGroups) {
    Files::write("Data/LevelBaseData.json", R"([
        {"levelId": 1, "stage": 1, "jigsaw": 1}, {"levelId": 2, "stage": 1, "jigsaw": 2, "guanka": "b"},
        {"levelId": 3, "stage": 1, "jigsaw": 2}, {"levelId": 4, "stage": 2, "jigsaw": 3},
        {"levelId": 5, "stage": 13, "jigsaw": 4}, {"levelId": 6, "stage": 13, "jigsaw": 4}])");
    EXPECT_EQ(tables.GetLevelData(2).guanka, "b");
    // Level 7 has no row and gets the default "1".
    EXPECT_EQ(tables.GetLevelData(7).guanka, "1");
    EXPECT_EQ(tables.GetTotalLevelInStage(1, 2), 2);
    EXPECT_EQ(tables.getTotalLevelNum(), 6);
    // Six levels share four jigsaw numbers, and each number counts once.
    EXPECT_EQ(QHUtilities::GetCollectPuzzleNumInLevels(0, 9), 4);

    // Level 3 is the second of two levels in jigsaw 2, hence {2, 2}. Levels 0 and 7 are not in the
    // table; starting from -1 proves that both outputs are set to 0.
    for (auto [level, expected] : {std::pair{3, std::pair{2, 2}}, {5, {1, 2}}, {0, {0, 0}}, {7, {0, 0}}}) {
        std::pair progress{-1, -1};
        tables.GetJigsawProgress(level, progress.first, progress.second);
        EXPECT_EQ(progress, expected) << level;
    }
    // A level beyond the table, such as 99, counts as its last stage.
    for (auto [unlocked, stage] : {std::pair{3, 1}, {4, 2}, {5, 13}, {99, 13}}) {
        rules::player().setMaxUnlockLevel(unlocked);
        EXPECT_EQ(QHUtilities::getMaxUnlockStage(), stage);
    }
}

TEST_F(DataTables, RowsAreClampedOrRefused) {
    Files::write("xdata/WeightInfo.json", R"([{"links": [1, 2]}, {"links": [3]}])");
    Files::write("xdata/endlessinfo.json", R"([{"random_2": [0.5, "x", 2], "Min": 4}])");
    Files::write("Data/StageBaseData.json", R"([{"total_jigsaw_num": 4}, {"total_jigsaw_num": 9}])");
    Files::write("Data/DailyMatrix.txt", R"([{"category": "birds", "matrix": "a,,b,"}])");
    // Weight rows are clamped: -3 takes the first and 1000 the last.
    EXPECT_EQ(tables.GetWeightData(-3), (WeightData{1, 2}));
    EXPECT_EQ(tables.GetWeightData(1000), WeightData{3});
    // The text entry and the missing fourth number both read as 0.
    EXPECT_EQ(tables.GetDifficultyData(5).random_2, (std::array{0.5f, 0.f, 2.f, 0.f}));
    EXPECT_EQ(tables.GetStagePuzzleNum(1), 4);
    // Stage 2 is refused with -1 although the table has a second row.
    EXPECT_EQ(tables.GetStagePuzzleNum(2), -1);
    EXPECT_EQ(tables.GetDailyLevelData(1).cells, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(tables.GetDailyLevelData(2).index, 0);
}

TEST_F(DataTables, DamagedTablesGiveDefaults) {
    EXPECT_TRUE(tables.GetLanguageJson().IsObject());
    // In turn: no text, a cut-off array, an object instead of an array, no rows, and rows or
    // fields of the wrong type.
    for (const char* damaged : {"", "[{", R"({"stage": 1})", "[]", R"([7, {"stage": "one", "links": 3}])"}) {
        Files::write("Data/LevelBaseData.json", damaged);
        Files::write("xdata/WeightInfo.json", damaged);
        EXPECT_EQ(tables.GetLevelData(2).stage, 0) << damaged;
        EXPECT_EQ(tables.GetStartLevelInStage(1), 0) << damaged;
        EXPECT_EQ(tables.GetWeightData(1), WeightData{}) << damaged;
    }
}

TEST_F(DataTables, WordBoxesGrowByFive) {
    rules::player().setBoxOpened(2, true);
    // Boxes take 5, 10 and 15 words. With 14 words, 5 fill the first and 9 of 10 lie in the
    // second; 15 fill both and start the third at 0. Just box 2 was marked as opened, so the flag
    // is true there alone.
    for (auto [words, expected] :
         {std::pair{4, std::tuple{false, 1, 4, 5}}, {14, {true, 2, 9, 10}}, {15, {false, 3, 0, 15}}}) {
        rules::player().setBoxWordsNum(words);
        int box = 0, progress = 0, size = 0;
        const bool waiting = tables.GetBoxProgress(box, progress, size);
        EXPECT_EQ(std::tuple(waiting, box, progress, size), expected);
    }
}

TEST_F(DataTables, ConfigurationNamesMustMatchExactly) {
    EXPECT_EQ(CodeMixUtil::getInstance()->getJsonCfgPath("expert.txt"), "xdata/extra/it-1.json");
    // A different capital is enough to find nothing.
    for (const char* name : {"", "Expert.txt", "collect_act_rank_1"})
        EXPECT_EQ(CodeMixUtil::getInstance()->getJsonCfgPath(name), "");
}
