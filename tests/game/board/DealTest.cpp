/*
 * Deals, plays, saves and restores whole boards and checks that nothing is lost on the way. The
 * helpers follow a game's path: deal() starts a game and lets its cards arrive, play() makes a
 * move by touch, saved() writes the board as text and restore() reads such text into a new board.
 * The board holds the cards while the model keeps faces and flags, so a test may have to set the
 * model before it deals or restores. Pictures, numbers and saved texts serve to compare boards.
 */
#include "game/board/rules/MatchRule.h"
#include "game/board/rules/Redeal.h"
#include "support/BoardTest.h"
#include "support/NoticeCounter.h"
#include "tools/levels/Solver.h"

namespace {

class BoardDeal : public BoardTest {
protected:
    // initMap() leaves the cards hidden; showInitAni() brings them in, and settle() lets them
    // arrive before anything is touched.
    void deal(int playModel) {
        startGame(playModel);
        addBoard();
        board->initMap(GameMapLayer::kDealNormal);
        board->showInitAni(board->getAllCubes(), 0, false);
        settle();
    }

    // A move whose two cells are equal is a tap, any other a drag. If the board then waits for a
    // choice of partner, the second tap answers it.
    void play(const levels::Move& move) {
        move.from == move.to ? tapCell(move.from) : dragCell(move.from, move.to);
        if (board->isForcingMerge()) tapCell(move.partner);
        settle();
    }

    std::string saved() const {
        json::Document document(rapidjson::kObjectType);
        board->saveMapData(document, document.GetAllocator());
        return json::write(document);
    }

    // Reads into a new board, so that no card of the old one can hide a gap in the text. The model
    // stays as it is.
    void restore(const std::string& text) {
        addBoard();
        board->restoreGame(json::parse(text));
    }

    // Keeps duplicates, so that a lost twin is noticed too.
    std::multiset<int> numbers() const {
        std::multiset<int> all;
        for (const NumberCube* cube : board->getAllCubes()) all.insert(cube->getNumber());
        return all;
    }
};

TEST_F(BoardDeal, EachSizeIsClearedByTouchAcrossASaveAfterEveryMove) {
    for (int playModel : {kPlayModelEasy, kPlayModelHard, kPlayModelExpert}) {
        SCOPED_TRACE(playModel);
        deal(playModel);
        expectCardsInTheirCells();
        // Solved once, on the first board: the moves stay valid because each restored board must
        // equal the one that was saved.
        const auto moves = levels::solve(board->snapshot(), 0);
        ASSERT_TRUE(moves);
        for (const levels::Move& move : *moves) {
            ASSERT_TRUE(board->isMapCanMerge());
            play(move);
            const std::string text = saved(), before = picture();
            // Sets the faces up afresh, so the text compared below can only match if restoring
            // brings the saved ones back.
            model.initMahjongResTypes();
            restore(text);
            ASSERT_EQ(picture(), before);
            ASSERT_EQ(saved(), text);
        }
        EXPECT_TRUE(board->checkMapEmpty());
    }
}

// Whoever reads a saved game finds the board's members in the order that they have always had, and nothing of the
// scene's among them.
TEST_F(BoardDeal, ASavedBoardKeepsItsMembersInOrder) {
    using Keys = std::vector<std::string>;
    const Keys plain{"gamePlayModel", "mapRowCfg", "mapColCfg", "mahjongTypes", "cubeMap"};
    const Keys special{"NewGamePlayType", "roundMergeDebuffTimes", "roundDebuffTipsTimes", "AllCubeSpecialType",
                       "MapBoardInfo"};
    const Keys prizes{"starRowCol", "boxRowCol"};
    // Only the tester's switch lets a game save its auto-merge state.
    const Keys autoMerge = QHUtilities::IsTestAutoMerge() ? Keys{"isGameAutoMerge", "nextAutoMergeIndex",
                                                                 "nextAutoSpecialCardStage", "showAutoMergeTimes"}
                                                          : Keys{};
    const auto joined = [](std::initializer_list<Keys> parts) {
        Keys all;
        for (const Keys& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::tuple<const char*, std::function<void()>, Keys> cases[] = {
        {"normal", [&] { deal(kPlayModelEasy); }, joined({plain})},
        {"special, with obstacles, walls and both prizes",
         [&] {
             startGame(kPlayModelHard);
             BoardGrid grid = pictured("1i 2v 3b 4f / 5s 6> 6< 7[ / 8~ . 9 9");
             grid.at({0, 0})->prize = CubeType::Star;
             grid.at({2, 3})->prize = CubeType::Box;
             lay(grid);
         },
         joined({plain, special, prizes})},
        {"auto-merge",
         [&] {
             startGame(kPlayModelExpert);
             // deal() would not do here, because the flag has to be set after the game starts and
             // before the board is dealt.
             model.setIsGameAutoMerge(true);
             addBoard();
             board->initMap(GameMapLayer::kDealNormal);
         },
         joined({plain, autoMerge})},
    };
    for (const auto& [name, game, keys] : cases) {
        SCOPED_TRACE(name);
        game();
        const json::Document document = json::parse(saved());
        Keys written;
        for (const auto& member : document.GetObject()) written.push_back(member.name.GetString());
        EXPECT_EQ(written, keys);
    }
}

// Six cells by five, a third of them empty; one card in six carries one of the signs.
std::string randomPicture(std::string_view signs) {
    std::string layout;
    for (int i = 0; i < 30; ++i) {
        layout += i > 0 && i % 6 == 0 ? " / " : " ";
        const bool empty = randomInt(0, 2) == 0;
        layout += empty ? "." : std::to_string(randomInt(1, 7));
        // The signs are checked for being empty before one is picked, as size() - 1 would wrap
        // round on an empty view.
        if (!empty && !signs.empty() && randomInt(0, 5) == 0) layout += signs[randomInt(0, signs.size() - 1)];
    }
    return layout;
}

TEST_F(BoardDeal, TheFingerCanMakeEverySlideThatTheRuleFinds) {
    int slides = 0;
    for (int round = 0; round < 200; ++round) {
        const std::string layout = randomPicture(round % 2 ? "ivbs[~<>^_" : "");
        SCOPED_TRACE(layout);
        startGame(kPlayModelHard);
        lay(layout);
        // Varies the card from round to round. Thirty cells, a third of them empty, hold about
        // twenty cards, so an index up to 6 finds one.
        const IntVec2 cell = board->getAllCubes()[round % 7]->getCell();
        Cells targets, partners;
        board->canCubeMerge(cell, targets, partners, true);
        // The card's own cell may be among the targets, for a merge where it stands, and that is
        // no slide.
        std::erase(targets, cell);
        for (IntVec2 target : targets) {
            // The slide before has changed the board, so it is laid again for each target.
            lay(layout);
            // The reference keeps the card alive after the merge has taken it off the board, so
            // that its last cell can still be read.
            const Ref<NumberCube> cube = board->cubeAt(cell);
            play({cell, target, board_rules::partnersAfterSlide(board->snapshot(), cell, target).back()});
            EXPECT_EQ(cube->getCell(), target) << testing::PrintToString(cell);
            expectCardsInTheirCells();
            ++slides;
        }
    }
    // Guards against a pass in which hardly any slide was tried.
    EXPECT_GT(slides, 100);
}

TEST_F(BoardDeal, OnlyTheFirstBoardOfAGameIsAnnounced) {
    NoticeCounter dealt(kNoticeMapDealt);
    deal(kPlayModelEasy);
    model.setStageLevel(2);
    board->initMap(GameMapLayer::kDealNormal);
    EXPECT_EQ(dealt.count, 1);
    EXPECT_EQ(model.getCreateCubeCount(), 96);
    EXPECT_FALSE(board->cubeAt({0, 0})->isVisible());
}

TEST_F(BoardDeal, SpecialCardsAndPrizesSurviveASave) {
    BoardGrid grid = pictured("1i 2v 3b 4f / 5s 6> 6< 7[ / 8~ . 9 9");
    // Gives the box a layer count of its own, to see that the count is saved and not just the kind
    // of card.
    grid.at({0, 2})->layers = 1;
    grid.at({2, 3})->prize = CubeType::Star;
    lay(grid);
    const std::string text = saved();
    restore(text);
    EXPECT_EQ(saved(), text);
    EXPECT_EQ(board->getAllCubes().size(), 11);
    EXPECT_EQ(board->cubeAt({0, 3})->getSpecialType(), CubeSpecialType::Firework);
    EXPECT_EQ(board->cubeAt({0, 2})->getBoxStackNum(), 1);
    EXPECT_TRUE(board->cubeAt({1, 1})->hasGlue(CubeGlueDirection::Right));
    EXPECT_EQ(board->cubeAt({2, 3})->getCubeType(), CubeType::Star);
    // Each entry names the two cells that a wall parts: the first stands left of the 7 at (1, 3),
    // the second above the 8 at (2, 0).
    EXPECT_EQ(board->getMapBoardInfo(), (std::vector<BoardInfo>{{1, 2, 1, 3}, {1, 0, 2, 0}}));
}

TEST_F(BoardDeal, WhatIsDamagedInASaveIsLeftOut) {
    // What cannot be read is skipped piece by piece. In the third text the bare numbers, the null,
    // the quoted number and the empty row are passed over and two cards remain; in the fourth, one
    // card number out of five is accepted.
    const std::pair<const char*, size_t> cases[] = {
        {"[]", 0},
        {R"({"cubeMap": 7, "AllCubeSpecialType": "x", "MapBoardInfo": {}, "mahjongTypes": [1]})", 0},
        {R"({"cubeMap": [3, [{"cubeNum": 4}, 5, null, {"cubeNum": "4"}], [], [{"cubeNum": 4}]]})", 2},
        {R"({"cubeMap": [[{"cubeNum": -1}, {"cubeNum": 32}, {"cubeNum": 130}, {"cubeNum": 1e99}, {"cubeNum": 1}]],
             "starRowCol": [99, "0"], "boxRowCol": 3, "NewGamePlayType": [],
             "AllCubeSpecialType": [[1, 2, 3, 4, {"specialTypeNum": 999, "specialTypeBoxNum": -5}]],
             "MapBoardInfo": [4, {"BoardInfoRow1": 0}, {"BoardInfoRow1": 50, "BoardInfoCol1": 0,
                                                        "BoardInfoRow2": 0, "BoardInfoCol2": 0}]})",
         1},
    };
    model.setIsNewSpecialGamePlay(true);
    for (const auto& [text, cards] : cases) {
        SCOPED_TRACE(text);
        // A bad list of faces, such as the [1] in the second text, must leave the present ones
        // alone.
        const auto faces = model.mahjongResTypes;
        restore(text);
        EXPECT_EQ(board->getAllCubes().size(), cards);
        EXPECT_TRUE(board->getMapBoardInfo().empty());
        EXPECT_EQ(model.mahjongResTypes, faces);
        for (const NumberCube* cube : board->getAllCubes()) EXPECT_EQ(cube->getSpecialType(), CubeSpecialType::Normal);
    }
}

// The revive deals until its deal is fair: one that leaves a choice of partners is dealt again.
TEST_F(BoardDeal, AReviveKeepsEveryCardAndLeavesAFairDeal) {
    for (const char* stuck :
         {"1 2 . . / 2 1 . . / . . . .", "1 2 3 4 / 5 6 1 2 / 3 4 5 6", "1 2 1 / 2 3 2 / 1 . .", ". . / . ."}) {
        SCOPED_TRACE(stuck);
        lay(stuck);
        const auto before = numbers();
        // The new deal is made at once, so that it is saved with the payment; the cards then travel there.
        board->dealAnew();
        EXPECT_EQ(numbers(), before);
        EXPECT_TRUE(board->isMapCanMerge());
        // An empty board passes as one that can go on, but not as a fair deal.
        EXPECT_EQ(board_rules::isFairDeal(board->snapshot()), !before.empty());
        int continued = 0;
        board->rebornGame([&] { ++continued; });
        settle();
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(numbers(), before);
        expectCardsInTheirCells();
    }
}

// A normal game's libraries, tables, faces, auto-merge cards and re-deals come from its own chance: drawing from the
// process's stream in between, as effects do, changes none of them.
TEST_F(BoardDeal, ANormalGameDealsTheSameBoardsWhateverElseIsDrawn) {
    const auto play = [&](bool noisy) {
        // In the noisy run this makes a thousand draws from the shared stream, so whatever still
        // drew from there would come out different.
        const auto stir = [noisy] {
            for (int i = 0; noisy && i < 500; ++i) randomFloat(0, randomInt(1, 9));
        };
        std::vector<std::string> boards;
        seedRandom(2);
        // Comes before the game starts, so the game's own seed must not depend on the shared
        // stream either.
        stir();
        startGame(kPlayModelHard);
        model.setIsGameAutoMerge(true);
        addBoard();
        for (int stage = 1; stage <= 8; ++stage) {
            if (stage > 1) {
                model.setStageLevel(stage);
                model.updateMapLib();
                model.initMahjongData();
                if (model.getNextAutoSpecialCardStage() < stage) model.setNextAutoSpecialCardStage(0);
            }
            stir();
            board->initMap(GameMapLayer::kDealNormal);
            // The ids stand beside the picture, so a difference shows whether the library, the
            // table, the faces or only the deal has changed.
            boards.push_back(fmt::format("{} {} {}: {}", model.getMapLibId(), model.getInitTableId(),
                                         model.getMahjongResType(1), picture()));
            stir();
            board->dealAnew();
            boards.push_back(picture());
        }
        return boards;
    };
    player.setGamePlayTimes(kPlayModelHard, 5);
    EXPECT_EQ(play(false), play(true));
}

TEST_F(BoardDeal, TheSeasonGuideVeilsTheBoardOnlyWhereItLeavesAMove) {
    // A damaged save can ask for the guide over cards that have no match among the few it leaves uncovered.
    for (const auto& [layout, veiled] :
         {std::pair{"1 . . 2 / . . 3 4 / . . 5 6 / 1 2 . .", false}, {"1 . . 2 / . . 3 3 / . . 5 6 / 1 2 . .", true}}) {
        SCOPED_TRACE(layout);
        lay(layout);
        model.setNeedGuideSeason(true);
        // The 1s can meet in both layouts, but in the first the middle cards 3, 4, 5 and 6 have no
        // twins, so a veil would leave nothing to play. The guide then stays away and its flag is
        // cleared.
        board->showGuideFlowerOrSeason();
        EXPECT_EQ(board->veiledCells().empty(), !veiled);
        EXPECT_EQ(model.getNeedGuideSeason(), veiled);
    }
}

TEST_F(BoardDeal, APlayersFirstExpertBoardsHoldTwinSeasonTilesUnderTheSeasonGuide) {
    // Expert games are the first to hold season tiles, so their first boards are where the guide may first come.
    for (int firstGame = 0; firstGame < 3; ++firstGame) {
        SCOPED_TRACE(firstGame);
        // Chooses which of the first boards comes, so it must be set before the deal.
        GameDataService::getGameInstance()->setFirstGameTableIndex(kPlayModelExpert, firstGame);
        deal(kPlayModelExpert);
        model.setNeedGuideSeason(true);
        board->showGuideFlowerOrSeason();
        std::map<int, int> seasons;
        for (IntVec2 cell : board->veiledCells()) {
            const int face = model.getMahjongResType(board->cubeAt(cell)->getNumber());
            // Counted by card number and not by face, because two cards of one number are the pair
            // that the guide needs.
            if (face >= 61 && face <= 64) ++seasons[board->cubeAt(cell)->getNumber()];
        }
        EXPECT_TRUE(std::ranges::any_of(seasons, [](auto twins) { return twins.second == 2; }));
    }
}

TEST_F(BoardDeal, TheShineOfALostGameAlwaysEndsAndLeavesNothing) {
    for (const char* layout : {"1 2 . / 2 1 . / . . .", ". . / . ."}) {
        lay(layout);
        // Bound by reference, so the size read at the end is the live one and shows any node that
        // the shine left behind.
        const auto& children = board->getChildByName("gridNode")->getChildren();
        const size_t before = children.size();
        int ended = 0;
        // The first run has no action to call. The second must call its own exactly once, even on
        // a board without cards, or whoever waits for the end would wait forever.
        board->showGameEndLineAni(nullptr);
        settle();
        board->showGameEndLineAni(call([&] { ++ended; }));
        wait(1);
        EXPECT_EQ(ended, 1) << layout;
        EXPECT_EQ(children.size(), before) << layout;
    }
}

TEST_F(BoardDeal, ANewThemeAndSkinDressTheBoardThatIsInPlay) {
    lay("1 2 / 2 1");
    player.setBlockMatID(1);
    QHUtilities::setGameThemeType(kThemeRed);
    // Theme and skin are both set first and the board is not laid again, so the new look must come
    // from this call. The new border picture must still be fitted to the board's size.
    board->updateGameTheme();
    const auto* border = board->getChildByName<Sprite>("boardBorder");
    EXPECT_TRUE(border->getPicturePath().ends_with("ipad_red/plexory/mapBoarder.png"));
    EXPECT_EQ(border->getContentSize(), board->getContentSize());
    const std::string face = board->cubeAt({0, 0})->getChildByName<Sprite>("face")->getPicturePath();
    EXPECT_TRUE(face.ends_with(fmt::format("cards/1/{}.png", model.getMahjongResType(1)))) << face;
}

}  // namespace
