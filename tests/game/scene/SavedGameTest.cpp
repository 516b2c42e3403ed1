/*
 * Checks how a game is written to the store and what becomes of it when it is read back. Most
 * tests put a JSON text under the game's key, enter the game, and then compare the model, the
 * board or the text saved anew. Two work on saved_game::readModel directly, without a board in
 * between. The order matters: the text must be in the store before enterGame, because entering is
 * what restores it or deals a new game.
 */
#include "game/scene/RoundTest.h"

namespace {

using SavedGameTest = RoundTest;

TEST_F(SavedGameTest, EveryCounterComesBackAsItWasSaved) {
    enterGame();
    // Entering has already stored the new game, and that text serves as the pattern whose values
    // are changed below.
    json::Document saved = saved_game::load();
    int next = 100;
    bool inModel = false;
    for (auto& member : saved.GetObject()) {
        const std::string key = member.name.GetString();
        // Booleans are inverted and numbers become 101, 102 and so on, with a half added for
        // doubles. As the numbers all differ, a member read into its neighbour's field shows up.
        if (inModel && member.value.IsBool()) member.value = !member.value.GetBool();
        if (inModel && member.value.IsInt() && key != "nowBestScoreType") member.value = ++next;
        if (inModel && member.value.IsDouble()) member.value = ++next + 0.5;
        // Set at the end of the pass, so the board's members and "isGameOver" itself keep their
        // values and changes begin with the member after it.
        inModel |= key == "isGameOver";
    }
    json::put(saved, "comboShow", json::Value("1|0|1|0"), saved.GetAllocator());

    // Clears the model, so that the values written below can only have come from the document.
    model.initGameData();
    saved_game::readModel(saved, model);
    json::Document again(rapidjson::kObjectType);
    saved_game::writeModel(model, false, again);

    // The loop below sees only members that were written, so the count is what catches a lost one.
    // 71 agrees with the lists in the next test: 30 in the head, 38 counters, "comboValue" and 2
    // in the tail.
    EXPECT_EQ(again.MemberCount(), 71u);
    for (const auto& member : again.GetObject()) {
        EXPECT_EQ(json::write(member.value), json::write(saved[member.name])) << member.name.GetString();
    }
}

// The board's members come first and the scene's follow at once, in one order from "isGameOver" to "stayTimes"; the
// game's chance stands after the guides, before the combo members that a switch writes.
TEST_F(SavedGameTest, AStoredGameRunsFromTheBoardsMembersToTheScenesInOneOrder) {
    using Keys = std::vector<std::string>;
    const char* const board = "gamePlayModel mapRowCfg mapColCfg mahjongTypes cubeMap";
    const char* const special =
        "NewGamePlayType roundMergeDebuffTimes roundDebuffTipsTimes AllCubeSpecialType "
        "MapBoardInfo starRowCol boxRowCol";
    const char* const head =
        "isGameOver playTime score starStatus boxStatus rescueCnt isOperateStart operateTimes prizeShowRound "
        "mergeCount createCubeCount stageLevel mapLibId initTableId breakHistoryBest breakDailyBest "
        "lastHistoryBestScore lastDailyBestScore nowBestScoreType breakBestScoreType stageLimBreakType "
        "lastMaxStageLevel leftAddCnt useAddCnt buyChangeCnt useTipsCnt isTiping roundStartUseTipCnt "
        "isBreakMaxStageLevel comboShow";
    const char* const activity = "activityId activityLevel";
    const char* const counters =
        "roundOperatorTimes roundCostTime roundRebornTimes showComboTimes buyRebornFree buyRebornVideo buyRebornCoin "
        "buyPropTipsVideo buyPropTipsCoin roundMatchError roundPathError isStartUseAdd initUseAddBtnTimes roundUseTips "
        "tapTimes roundLeftCubesNums roundClickTimes roundMoveTimes error_move_times inspiretips1_cnt inspiretips2_cnt "
        "inspiretips3_cnt inspiretips4_cnt inspiretips5_cnt inspiretips1_num inspiretips2_num inspiretips3_num "
        "inspiretips4_num inspiretips5_num combo_num combo_max combo_total combo_master_times reborn_type "
        "mahjongResTypes needGuideFlower needGuideSeason chance";
    const char* const tail = "roundStayTimes stayTimes";
    // Splits the lists at their spaces and strings them together, keeping the order, since the
    // comparison below is of sequences and not of sets.
    const auto joined = [](std::initializer_list<std::string_view> parts) {
        Keys all;
        for (std::string_view part : parts) {
            std::istringstream words{std::string(part)};
            for (std::string word; words >> word;) all.push_back(word);
        }
        return all;
    };

    const std::tuple<const char*, std::function<void()>, Keys> cases[] = {
        {"a new easy game", [] { enterGame(); }, joined({board, head, counters, "comboValue", tail})},
        {"before combos were counted",
         [&] {
             player.SetDiffVersion(5);
             enterGame();
         },
         joined({board, head, counters, tail})},
        {"a special-card game with a wall and both prizes",
         [&] {
             joinTestGroup(4);
             // The wall parts the two cards 1 in the top row, at columns 0 and 1. The prizes lie
             // on the 2 at the end of that row and on the 3 that begins the next.
             saveGame("1 1 2 / 3 4 2",
                      R"("gamePlayModel":3,"starRowCol":[0,2],"boxRowCol":[1,0],)"
                      R"("MapBoardInfo":[{"BoardInfoRow1":0,"BoardInfoCol1":0,"BoardInfoRow2":0,"BoardInfoCol2":1}])");
             enterGame();
         },
         joined({board, special, head, counters, "comboValue", tail})},
        {"a match game with the newer combo effect",
         [&] {
             joinTestGroup(7);
             GameDelegate::isActivityGameMode = true;
             enterGame();
         },
         joined({board, head, activity, counters, "newComboShowCd", tail})},
    };
    for (const auto& [name, game, keys] : cases) {
        SCOPED_TRACE(name);
        // A stored game wins over a new one, so without this each case would go on with the game
        // of the case before it.
        GameScene::ClearGameData(true);
        game();
        scene()->SaveGameData();
        const json::Document document = json::parse(stored());
        Keys written;
        // The parsed document keeps its members in the order of the text, so this list shows the
        // order in which they were written.
        for (const auto& member : document.GetObject()) written.push_back(member.name.GetString());
        EXPECT_EQ(written, keys);
    }
}

// Older games kept their chance among the board's members: fourth, or last of them. Without a chance, or with a
// damaged one, a game draws on the chance that it was given.
TEST_F(SavedGameTest, ARestoredGameDrawsOnWhereItsSavedChanceStood) {
    enterGame();
    scene()->SaveGameData();
    // Taken right after saving, before another frame can draw from the chance and move it away
    // from what was stored.
    const engine::Random::State atSave = model.chance().state();
    const json::Document current = json::parse(stored());

    // The saved game with `chance` for its chance, after the member `after`; with none when no member is so named.
    const auto withChance = [&](const std::string& chance, std::string_view after) {
        json::Document document(rapidjson::kObjectType);
        json::Allocator& allocator = document.GetAllocator();
        for (const auto& member : current.GetObject()) {
            if (member.name == "chance") continue;
            // Names and values are copied into the new document's own memory, because `current` is
            // read again for each later variant.
            document.AddMember(json::Value(member.name, allocator), json::Value(member.value, allocator), allocator);
            if (member.name.GetString() == after)
                document.AddMember("chance", json::text(chance, allocator), allocator);
        }
        return json::write(document);
    };
    const auto restoredChance = [&](const std::string& text) {
        Store::shared().setString(kGameDataKey, text);
        // The same seed each time gives each new game the same chance, which makes the results of
        // the fallback comparable with one another.
        engine::seedRandom(5);
        enterGame();
        return model.chance().state();
    };

    const std::string saved = json::getString(current, "chance");
    // The first is today's place. After "mapColCfg" the chance stands fourth, and after "cubeMap"
    // it is the last of the board's members.
    for (const char* after : {"needGuideSeason", "mapColCfg", "cubeMap"}) {
        EXPECT_EQ(restoredChance(withChance(saved, after)), atSave) << "after " << after;
    }
    const engine::Random::State given = restoredChance(withChance(saved, "none"));
    EXPECT_NE(given, atSave);
    // The last text has the full 64 characters, but a minus in place of its first digit. Number
    // parsers such as strtoull accept a sign, so length and a successful parse are not enough.
    for (const char* damaged : {"", "00ff", "sixty-four characters of text, as long as a chance, but not hex!",
                                "0000000000000000000000000000000000000000000000000000000000000000",
                                "-123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"}) {
        EXPECT_EQ(restoredChance(withChance(damaged, "needGuideSeason")), given) << damaged;
    }
}

TEST_F(SavedGameTest, TheStoredGameWinsOverTheModelAskedFor) {
    GameDelegate::gamePlayModel = kPlayModelExpert;
    enterGame();
    const std::string cells = json::write(json::member(saved_game::load(), "cubeMap"));
    EXPECT_EQ(Store::shared().getString(kGameDataTimeKey), "2026_12_16");

    // The second entry finds the game stored by the first. Equal cells show that it was restored,
    // since a new deal would lay other cards.
    enterGame();
    scene()->SaveGameData();
    EXPECT_EQ(board()->rows(), 12);
    EXPECT_EQ(json::write(json::member(saved_game::load(), "cubeMap")), cells);
}

TEST_F(SavedGameTest, ADamagedGameGivesWayToANewDeal) {
    const auto expectNewDeal = [&] {
        SCOPED_TRACE(stored());
        enterGame();
        // The stored games below hold two cards at most, so more than 20 can only come from a new
        // deal.
        EXPECT_GT(board()->getAllCubes().size(), 20u);
        EXPECT_TRUE(model.canOperator());
        EXPECT_EQ(json::getInt(saved_game::load(), "stageLevel"), 1);
    };
    // In turn: JSON that is no object, an object without a board, a text that breaks off, and a
    // board that is no array.
    for (const char* text : {"5", "[]", "{}", "{\"cubeMap\":", "{\"cubeMap\":7}"}) {
        Store::shared().setString(kGameDataKey, text);
        expectNewDeal();
    }
    // The two cards would make a playable game, so it is the one member that has it refused. 13
    // rows is one more than the 12 of the expert board.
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
    // The board has no cards left, so entering moves stage 2 on to 3 and stores that.
    saveGame(".", R"("stageLevel":2)");
    enterGame();
    EXPECT_EQ(json::getInt(saved_game::load(), "stageLevel"), 3);

    saveGame(kStuck);
    enterGame();
    EXPECT_TRUE(model.getIsGameOver());
}

TEST_F(SavedGameTest, AnOldRecordIsChasedOnlyWhileItIsTheHigher) {
    using enum GameBestScoreType;
    // `current` is what the model chases before reading, and `saved` is what the document names.
    // Reading has to choose between them by the records.
    const auto restoreChasing = [&](GameBestScoreType saved, GameBestScoreType current) {
        model.setNowBestScoreType(current);
        saved_game::readModel(
            json::parse(fmt::format(R"({{"nowBestScoreType":{},"breakBestScoreType":0}})", int(saved))), model);
        return std::pair{model.getNowBestScoreType(), model.getBreakBestScoreType()};
    };
    player.setGameBestScoreByType(kPlayModelEasy, Day, 100);
    player.setGameBestScoreByType(kPlayModelEasy, AllTime, 500);
    // The saved target of 500 is above the current 100 and stays the target. The other way round,
    // the current 500 is the higher and replaces the saved 100.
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
    // Entering, saving and clearing without force could each change the stored text; it is
    // compared whole after all three.
    scene()->SaveGameData();
    GameInterface::ClearGameData(false);
    EXPECT_EQ(stored(), before);

    GameInterface::ClearGameData(true);
    EXPECT_EQ(stored(), "");
}

}  // namespace
