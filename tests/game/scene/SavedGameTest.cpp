#include "game/scene/RoundTest.h"

namespace {

using SavedGameTest = RoundTest;

TEST_F(SavedGameTest, EveryCounterComesBackAsItWasSaved) {
    enterGame();
    json::Document saved = saved_game::load();
    int next = 100;
    bool inModel = false;
    for (auto& member : saved.GetObject()) {
        const std::string key = member.name.GetString();
        if (inModel && member.value.IsBool()) member.value = !member.value.GetBool();
        if (inModel && member.value.IsInt() && key != "nowBestScoreType") member.value = ++next;
        if (inModel && member.value.IsDouble()) member.value = ++next + 0.5;
        inModel |= key == "isGameOver";
    }
    json::put(saved, "comboShow", json::Value("1|0|1|0"), saved.GetAllocator());

    model.initGameData();
    saved_game::readModel(saved, model);
    json::Document again(rapidjson::kObjectType);
    saved_game::writeModel(model, false, again);

    EXPECT_EQ(again.MemberCount(), 70u);
    for (const auto& member : again.GetObject()) {
        EXPECT_EQ(json::write(member.value), json::write(saved[member.name])) << member.name.GetString();
    }
}

TEST_F(SavedGameTest, TheStoredGameWinsOverTheModelAskedFor) {
    GameDelegate::gamePlayModel = kPlayModelExpert;
    enterGame();
    const std::string cells = json::write(json::member(saved_game::load(), "cubeMap"));
    EXPECT_EQ(Store::shared().getString(kGameDataTimeKey), "2026_12_16");

    enterGame();
    scene()->SaveGameData();
    EXPECT_EQ(board()->rows(), 12);
    EXPECT_EQ(json::write(json::member(saved_game::load(), "cubeMap")), cells);
}

TEST_F(SavedGameTest, ADamagedGameGivesWayToANewDeal) {
    const auto expectNewDeal = [&] {
        SCOPED_TRACE(stored());
        enterGame();
        EXPECT_GT(board()->getAllCubes().size(), 20u);
        EXPECT_TRUE(model.canOperator());
        EXPECT_EQ(json::getInt(saved_game::load(), "stageLevel"), 1);
    };
    for (const char* text : {"5", "[]", "{}", "{\"cubeMap\":", "{\"cubeMap\":7}"}) {
        Store::shared().setString(kGameDataKey, text);
        expectNewDeal();
    }
    for (const char* member :
         {R"("gamePlayModel":4)", R"("gamePlayModel":"1")", R"("mapRowCfg":0)", R"("mapRowCfg":13)",
          R"("mapColCfg":11)", R"("mapColCfg":2.5)", R"("isGameOver":true)"}) {
        saveGame("1 1", member);
        expectNewDeal();
    }
}

TEST_F(SavedGameTest, MembersOfTheWrongTypeCountAsMissing) {
    saveGame("1 1",
             R"("score":"many","stageLevel":[4],"isTiping":1,"comboShow":3,"mahjongResTypes":[7,{}],"tapTimes":6)");
    enterGame();
    EXPECT_EQ(model.getScore(), 0);
    EXPECT_EQ(model.getStageLevel(), 1);
    EXPECT_FALSE(model.getIsTiping());
    EXPECT_EQ(model.getTapTimes(), 6);
}

TEST_F(SavedGameTest, AnEmptyBoardGoesOnToTheNextStageAndAStuckOneEnds) {
    saveGame(".", R"("stageLevel":2)");
    enterGame();
    EXPECT_EQ(json::getInt(saved_game::load(), "stageLevel"), 3);

    saveGame(kStuck);
    enterGame();
    EXPECT_TRUE(model.getIsGameOver());
}

TEST_F(SavedGameTest, AnOldRecordIsChasedOnlyWhileItIsTheHigher) {
    using enum GameBestScoreType;
    const auto restoreChasing = [&](GameBestScoreType saved, GameBestScoreType current) {
        model.setNowBestScoreType(current);
        saved_game::readModel(
            json::parse(fmt::format(R"({{"nowBestScoreType":{},"breakBestScoreType":0}})", int(saved))), model);
        return std::pair{model.getNowBestScoreType(), model.getBreakBestScoreType()};
    };
    player.setGameBestScoreByType(kPlayModelEasy, Day, 100);
    player.setGameBestScoreByType(kPlayModelEasy, AllTime, 500);
    EXPECT_EQ(restoreChasing(AllTime, Day), std::pair(AllTime, Day));
    EXPECT_EQ(restoreChasing(Day, AllTime), std::pair(AllTime, None));
    EXPECT_EQ(model.getStageLimBreakType(), AllTime);
}

TEST_F(SavedGameTest, AChallengeLeavesTheStoredGameAloneUnlessForced) {
    saveGame("1 1");
    const std::string before = stored();
    GameDelegate::challengeYear = 2026;
    GameDelegate::challengeMonth = 12;
    GameDelegate::challengeDay = 3;
    enterGame();
    scene()->SaveGameData();
    GameInterface::ClearGameData(false);
    EXPECT_EQ(stored(), before);

    GameInterface::ClearGameData(true);
    EXPECT_EQ(stored(), "");
}

}  // namespace
