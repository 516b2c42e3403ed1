// Obstacles under real touches: what a match, a push, a rocket and the hammer do to them.
#include "game/board/DressedBoardTest.h"
#include "game/board/rules/MatchRule.h"
#include "game/board/rules/Moves.h"
#include "game/board/rules/SlideReach.h"
#include "game/model/LevelTables.h"
#include "support/NoticeCounter.h"
#include "tools/levels/Game.h"
#include "tools/levels/Layout.h"
#include "tools/levels/Solver.h"

namespace {

using enum CubeSpecialType;

// Lays small boards from one-line pictures or from tables, plays them with taps and drags, and
// checks the cards, walls, glue, animations and counters that result. A test lays a board with
// laySpecial, or with lay where the mode must follow the grid, then touches it and lets it settle
// before it reads the outcome. Checks made part way through a merge wait a fixed time instead.
// Small outcomes are read with picture(), which shows numbers alone; described() also writes
// kinds, layers, glue and walls, so it serves where two whole boards must agree. Tests that
// compare with the rules or the solver give both sides the same grid, and the same chance where
// chance matters.
class SpecialCardsTest : public DressedBoardTest {
protected:
    void laySpecial(const std::string& picture) { laySpecial(pictured(picture)); }
    void laySpecial(const BoardGrid& grid) {
        // Special play is switched on before lay, so it is already in force while the board is
        // being built.
        model.setIsNewSpecialGamePlay(true);
        lay(grid);
        // The size is kept because picture() needs it to know where the laid rows end.
        m_laid = {grid.rows(), grid.cols()};
        wait(1);
    }

    // Only the corner of the board that was laid out.
    std::string picture() const {
        std::string text;
        for (int i = 0; i < m_laid.row * m_laid.col; ++i) {
            const NumberCube* cube = board->cubeAt({i / m_laid.col, i % m_laid.col});
            // Cells are parted by a space and rows by a slash, as in the pictures that are laid:
            // two rows of two with one card left read ". . / . 3".
            text += i == 0 ? "" : i % m_laid.col == 0 ? " / " : " ";
            text += cube ? std::to_string(cube->getNumber()) : ".";
        }
        return text;
    }

    // Suits a card with a single partner. With several, the board would wait for a second tap to
    // choose one, and nothing would have merged when this returns.
    void match(IntVec2 cell) {
        tapCell(cell);
        settle();
    }

    // The cell must still hold a card when this is asked.
    CubeSpecialType typeAt(IntVec2 cell) const { return board->cubeAt(cell)->getSpecialType(); }
    Node* grid() const { return board->getChildByName("gridNode"); }

    // How many skeletons on the board now play this animation.
    int playing(const std::string& animation) const {
        // The cast passes over nodes that are not skeletons, and a skeleton that is attached but
        // hidden is not counted.
        return std::ranges::count_if(QHUtilities::GetAllChildren(board, false), [&](Node* node) {
            const auto* skeleton = dynamic_cast<Skeleton*>(node);
            return skeleton && skeleton->isShown() && skeleton->getCurrentAnimation() == animation;
        });
    }

private:
    // Size of the board last laid by laySpecial. Calling lay directly leaves it as it was, so
    // picture() belongs after laySpecial.
    IntVec2 m_laid;
};

// Writes a grid as text, so that a failed comparison prints both boards. A card gives its number,
// kind, layers and glue sides, and an empty cell a dot. Walls are asked for to the right and
// below, so a wall between two cells is written by the cell to its left or above it.
std::string described(const BoardGrid& grid) {
    std::string text;
    for (int i = 0; i < grid.rows() * grid.cols(); ++i) {
        const IntVec2 cell{i / grid.cols(), i % grid.cols()};
        const GridCard* card = grid.at(cell);
        text += card ? fmt::format("{}:{}:{}:{}", card->number, int(card->type), card->layers, card->glueSides) : ".";
        text += grid.hasWall(cell, CubeMoveDirection::Right) ? "|" : "";
        text += grid.hasWall(cell, CubeMoveDirection::Down) ? "_ " : " ";
    }
    return text;
}

// The level tool's moves, with the finger let go on the partner's line, past it, short of it, or somewhere in the
// card's reach where it meets partners in two directions. Wherever it ends, the card lands where the rules' reach
// allows and meets whom the rules say it meets there.
TEST_F(SpecialCardsTest, TheBoardPlaysAsTheLevelSolverExpects) {
    // The order matters: the first three values are drawn with below(3), while AmongPartners is
    // set when a place with a choice has been found. kReleases sizes the tally.
    enum Release { OnTheLine, Past, Short, AmongPartners, kReleases };
    const char* pictures[] = {
        "1 2> 3< 4 . 5i / 6_ 9b 2[ . 1 7 / 5^ 4~ 3 8[ 9b 6 / 7i . 8 1~ 2> 4< / 3 . 1[ 2 4 3",
        "1 2 3 4 . 5 / 6 . 2 . 1 7 / 5 4 3 8 . 6 / 7 . 8 1 2 4 / 3 . 1 2 4 3",
        "1 . 2 . 1 / . 2 . 1 . / 2 . 3 . 2 / . 1 . 3 . / 3 . 1 . 3",
    };
    // Tallies of how the turns went. They are checked at the end, so that random play cannot
    // quietly leave one of the cases out.
    std::array<int, kReleases> releases{};
    int slidBack = 0, chose = 0;
    for (const char* layout : pictures) {
        const BoardGrid laid = pictured(layout);
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            // The mode comes from the pictured grid. laySpecial would switch special play on for
            // all three pictures.
            model.setIsNewSpecialGamePlay(laid.mode().special);
            lay(laid);
            wait(1);
            engine::Random dice(seed);
            // The solver's game starts from the board's own snapshot and is then moved on
            // separately by play. From here on the two agree only if board and rules treat each
            // turn alike.
            levels::Game game(board->snapshot(), 0);
            while (auto move = game.randomMove(dice)) {
                const BoardGrid before = game.grid();
                CubeMoveDirection line = directionBetween(move->from, move->to);
                const int distance = distanceBetween(move->from, move->to);
                // A pair that can match without a slide has distance 0 and so no line to overshoot
                // or fall short on. Forcing OnTheLine also keeps the draw for Short from being
                // asked for a number below 0.
                auto release = distance == 0 ? OnTheLine : Release(dice.below(3));
                // In cells from the card's home, along the line.
                float fingerCells = float(distance);
                if (release == Past) fingerCells += float(1 + dice.below(3));
                // With a distance of 3 the finger stops at 0.4, 1.4 or 2.4 cells. Cut to whole
                // cells below, that puts the card 0, 1 or 2 cells from home.
                if (release == Short) fingerCells = float(dice.below(size_t(distance))) + 0.4f;
                // Looks through all the cells that the card can slide to for places where it would
                // meet two partners or more.
                for (CubeMoveDirection way : kSearchOrder) {
                    for (int cells = 1; cells <= board_rules::slideReach(before, move->from, way); ++cells) {
                        const IntVec2 to = stepped(move->from, way, cells);
                        // The coin is drawn only where there is a choice to be made. The search
                        // does not stop at a hit, so the last place that wins its toss is the one
                        // used, and it replaces the release drawn above.
                        if (board_rules::partnersAfterSlide(before, move->from, to).size() < 2 || dice.below(2))
                            continue;
                        release = AmongPartners, line = way, fingerCells = float(cells);
                    }
                }
                const int reach = board_rules::slideReach(before, move->from, line);
                // The card follows the finger by whole cells and no farther than its reach. If the
                // partner's line is 2 cells away, the finger goes 5 and the reach is 2, the card
                // lands 2 cells from home.
                const IntVec2 landing = stepped(move->from, line, std::min(int(fingerCells), reach));
                // The number of partners decides the turn: with none the card slides back, with
                // one it merges, and with more the board waits for the player to choose.
                const std::vector<IntVec2> partners = board_rules::partnersAfterSlide(before, move->from, landing);
                SCOPED_TRACE(fmt::format("seed {}, from {},{} {} cells {}", seed, move->from.row, move->from.col,
                                         fingerCells, int(line)));

                if (fingerCells == 0) {
                    tapCell(move->from);
                } else {
                    // The step is the way from one cell to the next along the line, so a finger at
                    // 1.4 cells is let go between two cells.
                    const Vec2 home = at(move->from), step = at(stepped(move->from, line)) - home;
                    drag(home, home + step * fingerCells);
                }
                ASSERT_EQ(board->isForcingMerge(), partners.size() > 1);
                if (partners.size() > 1) {
                    // The partner tapped is written into the move as well, so that the solver's
                    // game removes the same pair.
                    move->partner = partners[dice.below(partners.size())];
                    tapCell(move->partner);
                }
                settle();
                // Nothing was matched, so the solver's game is not moved on either. The same
                // position is tried again, with the dice further along.
                if (partners.empty()) {
                    board->clearMapSelect();
                } else {
                    // The finger may have ended somewhere other than where the drawn move led, so
                    // the solver is told where the card really landed.
                    move->to = landing;
                    if (partners.size() == 1) move->partner = partners.front();
                    game.play(*move);
                }
                ++releases[release];
                slidBack += partners.empty();
                chose += partners.size() > 1;
                // Compared after each turn and asserted, because once the two boards differ the
                // turns that follow would mean nothing.
                ASSERT_EQ(described(board->snapshot()), described(game.grid()));
                expectCardsShowTheBoard();
            }
            // The solver has no move left here. The board must agree that nothing can merge,
            // unless it is empty, in which case isMapCanMerge has to answer true.
            EXPECT_EQ(board->isMapCanMerge(), board->checkMapEmpty());
        }
    }
    // Over three pictures with 25 seeds each, every kind of release has to come up more than 20
    // times, or the comparison above has proved too little.
    for (int release = OnTheLine; release < kReleases; ++release) EXPECT_GT(releases[release], 20) << release;
    EXPECT_GT(slidBack, 20);
    EXPECT_GT(chose, 20);
}

// A vine table's proof holds on the game's own board: with the game's stream seeded as the solver's was, the vines
// creep there as they did for the solver.
TEST_F(SpecialCardsTest, AVineTableIsClearedByItsProofThroughRealTouches) {
    const LevelTable table = level_tables::load("bLevel_12_d.txt").front();
    const levels::Layout layout{
        {10, 8, NewGameTableType::Vine}, level_tables::numbersOf(table.tables), level_tables::kindsOf(table.tables)};
    // The first course of the vines that the proof covers.
    constexpr uint32_t kVineSeed = 0;
    // The solver plays the vines with this seed, so its moves hold only for a board whose vines
    // draw the same numbers.
    const auto moves = levels::solve(layout.grid(), kVineSeed);
    ASSERT_TRUE(moves);

    laySpecial(layout.grid());
    // Seeded after the board is laid, so that nothing drawn while laying it can shift the stream.
    // The first draw during play is then the first one the solver made.
    model.chance() = engine::Random(kVineSeed);
    int vineSteps = 0;
    for (const levels::Move& move : *moves) {
        // As the game scene counts them.
        model.setOperateTimes(std::ssize(merges));
        const Cells vines = board->getAllCubesBySpecialType(Vine);
        move.from == move.to ? tapCell(move.from) : dragCell(move.from, move.to);
        // If the card meets several partners, the one in the proof has to be taken, or the later
        // moves would no longer fit the board.
        if (board->isForcingMerge()) tapCell(move.partner);
        settle();
        // Each move of the proof must make exactly one merge. A missed or doubled one would also
        // upset the count by which the vines move.
        ASSERT_EQ(std::ssize(merges), model.getOperateTimes() + 1);
        expectCardsShowTheBoard();
        // Counts the moves after which the cells holding vines are not the same as before. The
        // check at the end makes sure that the proof did not succeed with vines standing still.
        vineSteps += board->getAllCubesBySpecialType(Vine) != vines;
    }
    EXPECT_TRUE(board->checkMapEmpty());
    EXPECT_GT(vineSteps, 3);
}

// Short vine tables of two groups in every library, each with crates, a pair of fireworks and room for fillers.
std::string vineTables() {
    std::vector<std::string> tables;
    for (int lib = 1; lib <= 10; ++lib) {
        for (int group = 1; group <= 2; ++group) {
            engine::Random dice(lib * 10 + group);
            std::vector<int> cells;
            // The first 28 cells take 1 1 2 2 up to 14 14 and the next 28 repeat them, so each
            // number is dealt four times and can be cleared in pairs.
            for (int i = 0; i < 56; ++i) cells.push_back(1 + i / 2 % 14);
            // The kind is added to the number as a code: cells 0, 1 and 2 become 1201, 1301 and
            // 1002. Of the 56 cells, 7 get 1200, 7 get 1300 and 42 get 1000.
            for (int i = 0; i < 56; ++i) cells[i] += i % 8 == 0 ? 1200 : i % 8 == 1 ? 1300 : 1000;
            cells.push_back(2215);
            cells.push_back(2215);
            dice.shuffle(cells);
            // The doubled braces are how fmt writes a single one. The id, which is also the
            // shuffle's seed, differs for each library and group: library 3, group 2 gives 32.
            tables.push_back(fmt::format(R"({{"table_id":{},"lib_id":{},"lib_num":{},"rate":{},"tables":[{}]}})",
                                         lib * 10 + group, lib, group, group, fmt::join(cells, ",")));
        }
    }
    return fmt::format("[{}]", fmt::join(tables, ","));
}

// What the game makes of its boards depends on its own chance only: drawing from the process's stream between its
// moves, as effects do, changes none of its deals, re-deals, vines, rockets, crates or auto-merge cards.
TEST_F(SpecialCardsTest, ASeededGameGoesTheSameWayWhateverElseIsDrawn) {
    joinTestGroup(4);
    Store::shared().setInt("NewGameCurrentLearnType", int(NewGameTableType::LearnEnd));
    const std::vector<std::string> package = Files::searchPaths();
    for (char variant : {'d', 'e', 'f'}) replaceTables(fmt::format("nLevel_12_{}.txt", variant), vineTables());
    // The writable folder goes ahead of the package's paths, so that a table file there is found
    // before the package's file of the same name.
    std::vector<std::string> folders{Files::writableFolder()};
    folders.insert(folders.end(), package.begin(), package.end());
    Files::setSearchPaths(folders);
    // Draws numbers and throws them away, to move the process's stream on. When not noisy the loop
    // does not run at all.
    const auto stir = [](bool noisy) {
        for (int i = 0; noisy && i < 500; ++i) randomFloat(0, randomInt(1, 9));
    };
    // Plays five stages and returns a line for every deal, re-deal and match. It runs twice in one
    // test, so whatever the first run leaves in the player's data has to be set again at its
    // start.
    const auto play = [&](bool noisy) {
        std::vector<std::string> boards;
        // Takes down the board and then stirs, so in the noisy run there is noise between any two
        // steps. The faces of the 14 numbers are noted too, since two boards with equal numbers
        // could still wear different faces.
        const auto note = [&](const char* what) {
            std::string faces;
            for (int number = 1; number <= 14; ++number) faces += fmt::format("{} ", model.getMahjongResType(number));
            boards.push_back(fmt::format("{} {} {}: {}/ {}", what, model.getMapLibId(), model.getInitTableId(), faces,
                                         described(board->snapshot())));
            stir(noisy);
        };
        // Which table of a group comes next is the player's, and no matter of chance.
        for (int lib = 1; lib <= 10; ++lib) special.setNewGamePlayLoopIndex(NewGameTableType::Vine, lib, 0);
        special.setNewGamePlayDisShowed(NewGameTableType::Vine, true);
        // Short games and an old record make the libraries' draws count.
        player.setTrikyModelUnBreakLevelTimes(2);
        player.setUnBreakMaxStageleLevelTimes(kPlayModelSpecial, 3);
        // Both runs start the process's stream from the same seed, which leaves the stirring as
        // the only difference between them.
        seedRandom(1);
        stir(noisy);
        startGame(kPlayModelSpecial);
        model.setNewGamePlayType(NewGameTableType::Vine);
        model.initMapTables();
        stir(noisy);
        addBoard();
        // The moves are picked with dice of their own, so equal boards get equal moves in both
        // runs.
        engine::Random dice(3);
        for (int stage = 1; stage <= 5; ++stage) {
            // The first stage was set up above, when the game was started. Later ones need their
            // level, library and cards renewed before the deal, and the flag set for stage 5 alone
            // lets both of its values be compared.
            if (stage > 1) {
                model.setStageLevel(stage);
                model.setIsBreakMaxStageLevel(stage == 5);
                model.updateMapLib();
                model.initMahjongData();
            }
            board->initMap(GameMapLayer::kDealNormal);
            board->showInitAni(board->getAllCubes(), 0, false);
            settle();
            note("dealt");
            for (int merges = 0; merges < 20; ++merges) {
                if (merges == 8) {
                    board->dealAnew();
                    note("dealt anew");
                    board->initAutoMergeCards();
                    note("auto-merge cards");
                }
                // The solver's game serves here only to pick a legal move. It is made afresh from
                // the board each time, because vines, rockets and crates are left to the board
                // itself.
                const auto move = levels::Game(board->snapshot(), 0).randomMove(dice);
                if (!move) break;
                // This is the loop's own counter, which hides the fixture's list of merges inside
                // the loop.
                model.setOperateTimes(merges);
                move->from == move->to ? tapCell(move->from) : dragCell(move->from, move->to);
                if (board->isForcingMerge()) tapCell(move->partner);
                settle();
                note("matched");
            }
        }
        return boards;
    };

    const std::vector<std::string> quiet = play(false), noisy = play(true);
    // The first step that differs stops the test and is named. Going no farther than the shorter
    // run keeps both indexes in range, and the lengths are compared afterwards.
    for (size_t i = 0; i < std::min(quiet.size(), noisy.size()); ++i) ASSERT_EQ(quiet[i], noisy[i]) << "step " << i;
    EXPECT_EQ(quiet.size(), noisy.size());
    // A stage notes at most 23 lines: one deal, two at the re-deal and 20 matches. Five stages can
    // give 115, so more than 80 shows that the games were not cut short early.
    EXPECT_GT(quiet.size(), 80u);
}

// The board takes a match whole the moment it is made, while its cards are still showing it: a game saved then, or
// whenever the board asks for a save, holds the board after the match, and comes back as the cards end up.
TEST_F(SpecialCardsTest, AMatchIsSavedAsSoonAsItIsMade) {
    // Rockets that find nothing to hit ask for a save at once.
    const char* pictures[] = {"1_ 1[ 9b / 2 9o 3", "1f 1f 2i 2", "1f 1f 2 3", "1 1 2v 3 4 / 5 6 5 6 5"};
    std::vector<std::string> asked;
    // Keeps the board as it stands each time a save is asked for. The list is declared before the
    // subscription, so it is still there when the subscription ends.
    const Subscription onSave = Notifications::observe(
        kNoticeSaveWanted, [&](const Notice&) { asked.push_back(described(board->snapshot())); });
    for (const char* picture : pictures) {
        laySpecial(picture);
        model.setRoundOperatorTimes(0);
        // Two merges of the round are already counted, so the tap below makes the third, the one
        // on which vines move. The vine in the last picture has to be in its new place in the
        // save.
        model.setOperateTimes(2);
        BoardGrid after = board->snapshot();
        // The rules work out the expected board on copies of the grid and of the chance, so the
        // model's own stream is still untouched when the tap draws from it.
        engine::Random chance = model.chance();
        board_rules::match(after, {0, 0}, {0, 1}, board_rules::mergeOfRound(2, 0), chance);

        // Requests that came while the board was being laid are dropped.
        asked.clear();
        tapCell({0, 0});
        // Taken straight after the tap, before settle, so the grid must already hold the outcome
        // while its cards are still on their way. The save below is made at the same moment.
        asked.push_back(described(board->snapshot()));
        json::Document saved(rapidjson::kObjectType);
        board->saveMapData(saved, saved.GetAllocator());
        settle();
        for (const std::string& seen : asked) EXPECT_EQ(seen, described(after)) << picture;
        expectCardsShowTheBoard();

        // The save is read back into a new board, so nothing can be left over from the one that
        // played the match.
        addBoard();
        board->restoreGame(saved);
        frame();
        EXPECT_EQ(described(board->snapshot()), described(after)) << picture;
        expectCardsShowTheBoard();
    }
}

TEST_F(SpecialCardsTest, VinesMoveOnEveryThirdMergeOfARoundButNeverOntoTwins) {
    model.setRoundOperatorTimes(10);
    // The round began at 10 merges, and the count set below is the one before the tap. For merge 3
    // it is 12, so two merges of the round are done and this one is the third.
    for (int merge = 1; merge <= 6; ++merge) {
        laySpecial("1 1 2v 3v 4v / 5 6 5 6 5");
        model.setOperateTimes(10 + merge - 1);
        match({0, 0});
        const Cells vines = board->getAllCubesBySpecialType(Vine);
        if (merge % 3 != 0) {
            EXPECT_EQ(vines, (Cells{{0, 2}, {0, 3}, {0, 4}}));
            continue;
        }
        // There are hosts of two numbers only, so the last vine stays.
        ASSERT_EQ(vines.size(), 3u);
        // Cells come row by row, so the vine still in the top row is first and the two that moved
        // follow. A sum of 11 from the cards on this board can only be a 5 and a 6, so the two did
        // not settle on twins.
        EXPECT_EQ(vines[0], (IntVec2{0, 4}));
        EXPECT_EQ(board->cubeAt(vines[1])->getNumber() + board->cubeAt(vines[2])->getNumber(), 11);
    }
}

TEST_F(SpecialCardsTest, BoxesLeaveWithANeighbourAndFlipCardsTurnFirst) {
    laySpecial("1 1n / 2o 3x");
    const Ref<NumberCube> flip = board->cubeAt({0, 1});
    tapCell({0, 0});
    // At 0.4 seconds the flip card shows its face but the pair has not merged, and touches are
    // refused. By 0.6 seconds the merge is done, the 2o below the tapped card is gone and the 3x
    // still has its card.
    wait(0.4f);
    EXPECT_TRUE(flip->isFaceUp());
    EXPECT_TRUE(merges.empty());
    EXPECT_FALSE(board->acceptsTouches());
    wait(0.2f);
    EXPECT_EQ(merges.size(), 1u);
    EXPECT_EQ(picture(), ". . / . 3");
}

TEST_F(SpecialCardsTest, NoKindPassesForAnotherUntilItIsMadeOrdinary) {
    // A card's look is the picture paths of its visible sprites, taken together. Only its direct
    // children are read.
    const auto looks = [](const NumberCube* cube) {
        std::string pictures;
        for (const Node* child : cube->getChildren()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child);
            if (sprite && sprite->isVisible()) pictures += sprite->getPicturePath();
        }
        return pictures;
    };
    // All seven cards have the number 1, so any difference between their looks must come from
    // their kinds.
    laySpecial("1 1u 1n 1o 1x 1f 1s");
    const auto distinctLooks = [&] {
        std::set<std::string> seen;
        for (const NumberCube* cube : board->getAllCubes()) seen.insert(looks(cube));
        return seen.size();
    };
    EXPECT_EQ(distinctLooks(), 7u);

    // The firework still matches only fireworks.
    board->removeMapAllDebuff();
    EXPECT_EQ(distinctLooks(), 2u);
}

TEST_F(SpecialCardsTest, EachObstacleIsPraisedAndTheLastApplauded) {
    laySpecial("1i 1 / 2> 3< / 2 3 / 4 4[");
    // The three are the ice, the glued pair, which counts once, and the wall. Each of the matches
    // below clears one of them.
    EXPECT_EQ(board->getMapAllDebuffCount(), 3);
    for (IntVec2 cell : {IntVec2{0, 1}, {2, 0}, {3, 0}}) {
        // Asked before each match, so the applause cannot have come before the last obstacle was
        // cleared.
        EXPECT_EQ(playing("animation_2"), 0);
        match(cell);
    }
    EXPECT_EQ(playing("animation"), 2);
    EXPECT_EQ(playing("animation_2"), 1);
    EXPECT_EQ(model.getRoundMergeDebuffTimes(), 3);
    EXPECT_EQ(board->getMapAllDebuffCount(), 0);
}

TEST_F(SpecialCardsTest, GlueWornByOneCardLeavesItsNeighboursIceInSight) {
    // Glue is worn by the second card alone, with none on the iced card it points to. Clearing
    // that glue must leave the ice beside it in place and visible.
    laySpecial("1 1> 2i 2");
    match({0, 0});
    EXPECT_EQ(typeAt({0, 2}), Ice);
    EXPECT_TRUE(board->cubeAt({0, 2})->getChildByName("daoju_ice")->isVisible());
}

TEST_F(SpecialCardsTest, WallsAndGlueUseUpATouch) {
    laySpecial("1 1[ / 2> 2<");
    // The touches fall nearer to the left card than to the middle, yet they belong to the wall and
    // the glue. Had they reached the cards, the 1s or the 2s could have merged.
    tap(mix(at({0, 0}), at({0, 1}), 0.35f));
    tap(mix(at({1, 0}), at({1, 1}), 0.4f));
    frame();
    EXPECT_TRUE(merges.empty());
    EXPECT_EQ(playing("chufa_s_da"), 2);
}

// The other wall keeps its picture, and goes on taking touches.
TEST_F(SpecialCardsTest, AMatchBreaksOnlyTheWallBetweenItsPair) {
    laySpecial("1 1[ / 2 2[");
    match({1, 0});
    // What is left is the wall between the first two cells of the top row. The one in row 1 went
    // with its pair.
    EXPECT_EQ(board->getMapBoardInfo(), (std::vector<BoardInfo>{{0, 0, 0, 1}}));
    tap(mix(at({0, 0}), at({0, 1}), 0.5f));
    frame();
    EXPECT_EQ(merges.size(), 1u);
    EXPECT_EQ(playing("chufa_s_da"), 1);
}

TEST_F(SpecialCardsTest, ABlockedPushShowsWhatStopsIt) {
    struct Case {
        const char *picture, *tip;
    };
    // A null tip means that the push must pass without a word. In the sixth picture there is a
    // wall, but the row is full to its end and has no room for a push anyway. In the last, nothing
    // stands before the 1; it is the 2 glued beneath it that would run into the iced 3.
    const Case cases[] = {
        {"1 2 3i .", "gameplayInstructions_sTips1"},
        {"1 2v . .", "gameplayInstructions_sTips2"},
        {"1 2[ . .", "gameplayInstructions_sTips4"},
        {"1 2 . . / 3 4 5 6", nullptr},
        {"1 2 3[ .", "gameplayInstructions_sTips4"},
        {"1 2 3[ 4 5 6 7 8 9", nullptr},
        {"1_ . . . / 2^ 3i . .", "gameplayInstructions_sTips5"},
    };
    joinTestGroup(4);
    startGame(kPlayModelSpecial);
    for (const auto& [picture, tip] : cases) {
        laySpecial(picture);
        // Counted afresh for each picture, so a 1 afterwards comes from this push alone.
        model.setRoundDebuffTipsTimes(0);
        dragCell({0, 0}, {0, 2});
        EXPECT_EQ(model.getRoundDebuffTipsTimes(), tip ? 1 : 0) << picture;
        // The condition is the tip, and the box is only looked up beside it. If a tip is due and
        // there is no box, the assertion inside reports it.
        if (Node* box = grid()->getChildByName("debuffTipsBox"); tip) {
            ASSERT_TRUE(box) << picture;
            EXPECT_EQ(box->getChildren().front()->describe().key, tip);
            wait(1.4f);
            EXPECT_FALSE(box->isVisible());
        }
        settle();
    }
}

TEST_F(SpecialCardsTest, RocketsGoWhereTheyHelpMost) {
    struct Case {
        const char* picture;
        // Every set of targets that would be right. Where two are equally good either will do, and
        // the board's answer has to equal exactly one of them. The last case has a single choice,
        // the empty one: its cards have no twins, so there is nothing to hit.
        std::vector<Cells> choices;
    };
    const Case cases[] = {
        {"1i 2v 3b 4s", {{{0, 3}}}},
        {"1i 2v 3> 4b", {{{0, 3}}}},
        {"1i 2v 3> 4<", {{{0, 2}}, {{0, 3}}}},
        {"1i 2v 1 2", {{{0, 1}}}},
        {"5 . 5 / 3 . . / 7 . . / 3 . . / 7 . .", {{{1, 0}, {3, 0}}, {{2, 0}, {4, 0}}}},
        {". . . . / . 1 2 1 / 3 . . . / 3 . . .", {{{2, 0}, {3, 0}}}},
        {". . . . / . 2 2 . / 1 3 1 .", {{{2, 0}, {2, 2}}}},
        {"1 . / . 1", {{{0, 0}, {1, 1}}, {{1, 1}, {0, 0}}}},
        {"1 . / . 2", {{}}},
    };
    for (const auto& [picture, choices] : cases) {
        laySpecial(picture);
        const engine::Random::State chance = model.chance().state();
        EXPECT_EQ(std::ranges::count(choices, board->getFireDestroyCubes()), 1) << picture;
        // Asking where they would go draws nothing that the game saves.
        EXPECT_EQ(model.chance().state(), chance) << picture;
    }

    // The face-down card is aimed at first and its ordinary twin second, and the order is checked.
    // With a 2u on the board that card is chosen instead, and alone.
    laySpecial("1 2 1n");
    EXPECT_EQ(board->getFireDestroyCubes(), (Cells{{0, 2}, {0, 0}}));
    laySpecial("1 2u 1n");
    EXPECT_EQ(board->getFireDestroyCubes(), (Cells{{0, 1}}));
}

TEST_F(SpecialCardsTest, ARocketFreesHeldCardsAndBlowsOthersAway) {
    const std::pair<const char*, const char*> cases[] = {{"1f 1f . 2i 2", ". . . 2 2"},  {"1f 1f . 2v 2", ". . . 2 2"},
                                                         {"1f 1f . 2> 3<", ". . . 2 3"}, {"1f 1f 2< 3", ". . 2 3"},
                                                         {"1f 1f . 9b 2", ". . . . 2"},  {"1f 1f 2 3 2", ". . . 3 ."}};
    for (const auto& [before, after] : cases) {
        laySpecial(before);
        model.setRoundMergeDebuffTimes(0);
        merges.clear();
        tapCell({0, 0});
        // The steps of the flight: at 0.6 seconds touches are still refused, at 0.9 they are taken
        // again though the merge is not yet reported, and at 1.2 it has been reported once.
        wait(0.6f);
        EXPECT_FALSE(board->acceptsTouches());
        wait(0.3f);
        EXPECT_TRUE(board->acceptsTouches());
        EXPECT_TRUE(merges.empty());
        wait(0.3f);
        EXPECT_EQ(merges.size(), 1u);
        EXPECT_EQ(picture(), after);
        EXPECT_EQ(board->getMapAllDebuffCount(), 0) << before;
        // The pair is praised, and not for glue that a rocket took from beside it.
        EXPECT_EQ(model.getRoundMergeDebuffTimes(), 2) << before;
        // No looping animation of a freed obstacle may be left running.
        EXPECT_EQ(playing("idle") + playing("jz"), 0) << before;
    }

    laySpecial("1f 1f");
    merges.clear();
    match({0, 0});
    EXPECT_EQ(merges.size(), 1u);
}

// Fireworks with nothing to fly at, even those that leave the board empty, ask for the save and end the merge at once.
TEST_F(SpecialCardsTest, FireworksThatFindNothingAskForASaveAtOnce) {
    for (const char* picture : {"1f 1f", "1f 1f 2 3"}) {
        laySpecial(picture);
        merges.clear();
        bool saveAsked = false;
        // Observed only after the board is laid, so the request must come from the tap. It is
        // checked before settle, as the save may not wait for any animation.
        const Subscription onSave = Notifications::observe(kNoticeSaveWanted, [&](const Notice&) { saveAsked = true; });
        tapCell({0, 0});
        EXPECT_TRUE(saveAsked) << picture;
        settle();
        EXPECT_EQ(merges.size(), 1u) << picture;
    }
}

TEST_F(SpecialCardsTest, ClearingTheObstaclesLeavesOnlyCardsThatCanMatch) {
    laySpecial("1i 9b 1v / 2> 3< 9s / 2 3[ .");
    // The 9b and the 9s go altogether, while iced, vined, glued and walled cards stay as ordinary
    // ones. Every number left then has a twin.
    board->removeMapAllDebuff();
    wait(1);
    EXPECT_EQ(picture(), "1 . 1 / 2 3 . / 2 3 .");
    EXPECT_EQ(board->getMapAllDebuffCount(), 0);
    // The glue is looked for in the grid, because the picture shows numbers and would be the same
    // with it.
    EXPECT_FALSE(board->snapshot().isGlued({1, 0}, CubeGlueDirection::Right));
    EXPECT_EQ(playing("idle") + playing("idle_s") + playing("jz"), 0);
    expectCardsShowTheBoard();

    // A card that was pinned slides like any other.
    for (const char* pinned : {"1i . / . 1", "1v . / . 1"}) {
        laySpecial(pinned);
        board->removeMapAllDebuff();
        wait(1);
        // The slide brings the card above its twin. If it were still pinned it could not leave its
        // cell, and the pair would stay.
        dragCell({0, 0}, {0, 1});
        settle();
        EXPECT_EQ(picture(), ". . / . .") << pinned;
    }
}

TEST_F(SpecialCardsTest, AnObstacleIsExplainedOnce) {
    laySpecial("1i 1");
    model.setNewGamePlayType(NewGameTableType::Ice);
    // Counted before the call, so that the explanation must add exactly one child to the stage.
    // The second call then has to refuse.
    const size_t layers = stage()->getChildren().size();
    EXPECT_TRUE(board->checkShowNewGamePlayDisDialog(1));
    EXPECT_FALSE(board->acceptsTouches());
    settle();
    EXPECT_EQ(stage()->getChildren().size(), layers + 1);
    EXPECT_FALSE(board->checkShowNewGamePlayDisDialog(1));
}

TEST_F(SpecialCardsTest, TheHammerBreaksOneObstacleAndIsNotSpentOnNothing) {
    laySpecial("1i 9b 2v . / 3> 4< 5 6[");
    std::vector<Vec2> topLefts, bottomRights;
    board->getAllSpecialItemRects(topLefts, bottomRights);
    ASSERT_EQ(topLefts.size(), 4u);
    const Vec2 wall = mix(at({1, 2}), at({1, 3}), 0.5f);
    // The corners come in two lists that run side by side, so the point halfway between a pair is
    // the middle of that obstacle. The wall's lies between its two cells.
    EXPECT_LT(mix(topLefts[1], bottomRights[1], 0.5f).distanceTo(at({0, 1})), 6);
    EXPECT_LT(mix(topLefts[3], bottomRights[3], 0.5f).distanceTo(wall), 6);

    NoticeCounter swings(kNoticeHammerMove), ends(kNoticeHammerEnd);
    model.setIsHammerSelecting(true);
    // An empty cell, a plain card and no cell at all: none of them may use up the hammer or start
    // a swing.
    for (IntVec2 cell : {IntVec2{0, 3}, {1, 2}, kNoCell}) board->strikeCell(cell);
    EXPECT_TRUE(model.getIsHammerSelecting());
    EXPECT_EQ(swings.count, 0);

    // A wall stands between cells, so it is struck by a touch there and not by strikeCell. It
    // leaves the board's data at once, before the swing has played out.
    tap(wall);
    EXPECT_TRUE(board->getMapBoardInfo().empty());
    settle();
    for (IntVec2 cell : {IntVec2{0, 0}, {0, 1}, {0, 2}, {1, 0}}) {
        // A strike that hits ends the selecting, so it has to be switched on again for each
        // obstacle.
        model.setIsHammerSelecting(true);
        const int obstacles = board->getMapAllDebuffCount();
        board->strikeCell(cell);
        EXPECT_FALSE(model.getIsHammerSelecting());
        wait(0.9f);
        // The obstacle still counts 0.9 seconds into the swing and is gone once everything has
        // settled.
        EXPECT_EQ(board->getMapAllDebuffCount(), obstacles);
        settle();
        EXPECT_EQ(board->getMapAllDebuffCount(), obstacles - 1);
    }
    EXPECT_EQ(picture(), "1 . 2 . / 3 4 5 6");
    // Five blows hit, on the wall and the four cells. The three that found nothing sent no notice.
    EXPECT_EQ(std::pair(swings.count, ends.count), std::pair(5, 5));
    EXPECT_EQ(model.getRoundMergeDebuffTimes(), 0);
}

}  // namespace
