/*
 * Plays the board with simulated fingers and reads the outcome back as text: a digit for a card, a
 * dot for an empty cell, a slash between rows. A test lays out such a picture, taps or drags, lets
 * the animations settle, then compares the new picture and the recorded merges. Cells are given as
 * row, then column, from the top-left. The later tests turn to hints: the shaken button, the
 * sliding ghost card and the tutorial.
 */
#include "support/BoardTest.h"
#include "support/NoticeCounter.h"

namespace {

using BoardTouch = BoardTest;

TEST_F(BoardTouch, MovesMatchOrSlideBack) {
    // A finger rarely lets go on a cell's centre: `slip` moves the release by parts of a cell, right and down. A
    // quarter cell left and down falls short of where the pushes below end, so that no reach holds the card back.
    constexpr Vec2 kOffCentre{-0.25f, 0.25f};
    // A tap's `value` is the distance to the partner: two 5s three rows apart give 3. A drag adds
    // the cells moved to the distance left: the 5 dragged two columns to stand above its partner
    // gives 2 + 1 = 3. A 0 means no match, and `after` then repeats `before` because the cards
    // slide back. In "a finger beyond the reach" the 5 pushes the 6 up against the 7, stops in row
    // 2 beside its partner and scores 1 + 1 = 2.
    const struct {
        const char *name, *before;
        IntVec2 from, to;
        const char* after;
        float value;
        Vec2 slip;
    } cases[] = {
        {"a tap on neighbours", "5 5 7", {0, 1}, {0, 1}, ". . 7", 1},
        {"a tap across empty cells", "5 / . / . / 5", {0, 0}, {0, 0}, ". / . / . / .", 3},
        {"a tap with the view blocked", "5 7 5", {0, 0}, {0, 0}, "5 7 5", 0},
        {"a drag counts its cells", "5 . . / 7 8 5", {0, 0}, {0, 2}, ". . . / 7 8 .", 3},
        {"only the run ahead is pushed", "9 5 6 7 . / 1 2 5 3 4", {0, 1}, {0, 2}, "9 . . 6 7 / 1 2 . 3 4", 2},
        {"a drag that finds no partner", ". 1 / . 2 / 6 5 / 5 3", {3, 0}, {0, 0}, ". 1 / . 2 / 6 5 / 5 3", 0},
        {"a finger beyond the reach", "7 1 / . 2 / 6 5 / 5 3", {3, 0}, {0, 0}, "7 1 / 6 2 / . . / . 3", 2},
        {"a pushed card never matches", "5 6 . / 1 2 6", {0, 0}, {0, 1}, "5 6 . / 1 2 6", 0},
        {"the pushed run hides what is behind it", "5 6 . 5", {0, 0}, {0, 1}, "5 6 . 5", 0},
        {"pushed, off centre", "9 5 6 7 . / 1 2 5 3 4", {0, 1}, {0, 2}, "9 . . 6 7 / 1 2 . 3 4", 2, kOffCentre},
        {"pushed up, off centre", "7 1 / . 2 / 6 5 / 5 3", {3, 0}, {2, 0}, "7 1 / 6 2 / . . / . 3", 2, kOffCentre},
        {"pushed off centre, no partner", "5 6 . / 1 2 6", {0, 0}, {0, 1}, "5 6 . / 1 2 6", 0, kOffCentre},
    };
    for (const auto& move : cases) {
        SCOPED_TRACE(move.name);
        // Without this, a case that wrongly finds no match would read the merge of the case before
        // it.
        merges.clear();
        lay(move.before);
        // The diagonal step carries the sign of both axes, so a positive slip is right and down
        // whichever way y grows.
        const Vec2 pitch = at({1, 1}) - at({0, 0});
        const Vec2 letGo = at(move.to) + Vec2{pitch.x * move.slip.x, pitch.y * move.slip.y};
        move.from == move.to ? tapCell(move.from) : drag(at(move.from), letGo);
        settle();
        EXPECT_EQ(picture(), move.after);
        EXPECT_EQ(merges.empty() ? 0 : merges.back().mergeValue, move.value);
        expectCardsInTheirCells();
    }
}

TEST_F(BoardTouch, AFingerThatSlipsButLeavesTheCardInItsCellTaps) {
    const struct {
        const char* name;
        IntVec2 from, towards;
    } slips[] = {
        {"away from the partner", {0, 1}, {0, 2}},
        {"towards the partner", {0, 0}, {0, 1}},
        {"across the row", {0, 1}, {1, 1}},
    };
    for (const auto& slip : slips) {
        SCOPED_TRACE(slip.name);
        merges.clear();
        lay("5 5 7 / 8 9 8");
        // 0.4 of the way to the next centre is short of the border at 0.5, so the release still
        // lies in the card's own cell and has to act as a tap.
        drag(at(slip.from), mix(at(slip.from), at(slip.towards), 0.4f));
        settle();
        EXPECT_EQ(picture(), ". . 7 / 8 9 8");
        expectCardsInTheirCells();
    }
}

TEST_F(BoardTouch, SeveralPartnersMustBeChosenAmong) {
    // Dragged to the right edge, the 5 stands between two others, one above and one below. The
    // board must then wait for a choice instead of picking one.
    lay(". . 5 / 5 . . / 1 1 5");
    dragCell({1, 0}, {1, 2});
    ASSERT_TRUE(board->isForcingMerge());
    // Cell (2, 0) holds a 1 that has a matching neighbour, and (1, 2) is the dragged card itself.
    // Neither is one of the two partners, so both taps must leave the picture alone.
    for (IntVec2 refused : {IntVec2{2, 0}, {1, 2}}) tapCell(refused);
    EXPECT_EQ(picture(), ". . 5 / . . 5 / 1 1 5");
    EXPECT_FALSE(player.getGameGuideForceMerge());

    tapCell({2, 2});
    EXPECT_EQ(picture(), ". . 5 / . . . / 1 1 .");
    // Two columns dragged plus one cell to the chosen partner.
    EXPECT_EQ(merges.at(0).mergeValue, 3);
    EXPECT_TRUE(player.getGameGuideForceMerge());
    wait(0.3f);
    EXPECT_EQ(stage()->getChildren().size(), 1) << "the veil and the finger are gone";
}

TEST_F(BoardTouch, TheAxisLocksOnceTheCardHasLeftItsCell) {
    lay("5 . . / . . . / . . .");
    const NumberCube* cube = board->cubeAt({0, 0});
    auto& input = Input::shared();
    input.touchBegan(0, at({0, 0}));
    // This move stays inside the cell, so although it points down it must not choose the axis. The
    // next one leaves the cell to the right and does.
    input.touchMoved(0, mix(at({0, 0}), at({1, 0}), 0.4f));
    input.touchMoved(0, at({0, 1}));
    EXPECT_NEAR(cube->getPositionX(), board->cellCentre({0, 1}).x, 0.01f);
    input.touchMoved(0, at({2, 1}));
    // The finger is now two rows lower, yet y has to equal the row's centre exactly: on the locked
    // axis the card may not drift at all.
    EXPECT_EQ(cube->getPositionY(), board->cellCentre({0, 1}).y);
    input.touchCancelled(0);
}

TEST_F(BoardTouch, ObstaclesHoldADragAndGlueCarriesIt) {
    // `watched` is the cell where the observed card starts, and `cellsMoved` is how many columns
    // it gets to the right while the finger goes two. In the last case the glued 6 has one free
    // cell before the 7, so the 5 above it stops after one as well.
    const struct {
        const char *name, *layout;
        IntVec2 watched;
        int cellsMoved;
    } cases[] = {
        {"ice stays", "5i . . .", {0, 0}, 0},
        {"a vine stops the run", "5 6v . .", {0, 0}, 0},
        {"a wall stops the run", "5 . 6[ .", {0, 0}, 1},
        {"a box stack is pushed", "5 6b . .", {0, 1}, 2},
        {"a glued card comes along", "5_ . . . / 6^ . . .", {1, 0}, 2},
        {"and holds the run back", "5_ . . . / 6^ . 7 .", {0, 0}, 1},
    };
    for (const auto& drag : cases) {
        SCOPED_TRACE(drag.name);
        lay(drag.layout);
        Input::shared().touchBegan(0, at({0, 0}));
        Input::shared().touchMoved(0, at({0, 2}));
        // Measured with the finger still down, since letting go may send the cards back. During
        // the drag the board still finds a card under its starting cell; only its position on
        // screen has moved.
        EXPECT_EQ(board->getRowColByPos(board->cubeAt(drag.watched)->getPosition()),
                  stepped(drag.watched, CubeMoveDirection::Right, drag.cellsMoved));
        Input::shared().touchEnded(0, at({0, 2}));
        settle();
        expectCardsInTheirCells();
    }
}

TEST_F(BoardTouch, OnlyTheFlipCardTappedLastLiesOpen) {
    lay("1u 2u 3n");
    // Taken once before the taps; the check below relies on the cards being listed by column.
    // Tapping the third card closes the open one and leaves none face up, hence `col != 2`.
    const Cubes cubes = board->getAllCubes();
    for (int col : {0, 1, 2}) {
        tapCell({0, col});
        for (int i : {0, 1, 2}) EXPECT_EQ(cubes[i]->isFaceUp(), i == col && col != 2) << col << ", " << i;
    }
}

TEST_F(BoardTouch, AnInterruptedDragStrandsNoCard) {
    auto& input = Input::shared();
    const std::pair<const char*, Callback> interruptions[] = {
        {"a second finger",
         [&] {
             input.touchBegan(1, at({1, 0})), input.touchEnded(1, at({1, 0}));
         }},
        {"a cancelled touch", [&] { input.cancelAllTouches(); }},
        {"the hint button", [&] { board->clearMapSelect(); }},
        {"another scene", [&] { Director::shared().pushScene(Scene::create()), frame(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        lay("5 6 . . / 1 1 2 3");
        input.touchBegan(0, at({0, 0}));
        // 0.7 of two columns is 1.4 cells, so the 5 has left its cell and pushed the 6 ahead when
        // the interruption comes.
        input.touchMoved(0, mix(at({0, 0}), at({0, 2}), 0.7f));
        interrupt();
        // The finger is lifted only after the interruption. This late release must not drop the
        // cards where the drag had taken them.
        input.touchEnded(0, mix(at({0, 0}), at({0, 2}), 0.7f));
        // Only the pushed scene takes the board off the stage. It has to be back before the cards
        // can settle and be compared.
        if (!board->isOnStage()) Director::shared().popScene(), frame();
        settle();
        EXPECT_EQ(picture(), "5 6 . . / 1 1 2 3");
        expectCardsInTheirCells();
        // Cards in their places are not enough: the board must also accept the next touch, which
        // the pair of 1s shows.
        tapCell({1, 0});
        EXPECT_EQ(picture(), "5 6 . . / . . 2 3");
    }
}

TEST_F(BoardTouch, QueuedAnimationsWaitTheirTurnAndHoldOffTouches) {
    lay("5 5");
    Node* node = board->add(Node::create());
    bool secondStarted = false;
    board->addMapAnimate(node, delay(0.5f));
    frame();
    board->addMapAnimate(node, call([&] { secondStarted = true; }));
    // The two 5s would match at once on an idle board. The tap falls within the first animation's
    // half second, so it must be dropped rather than kept for later, as the empty `merges` shows
    // in the end.
    tapCell({0, 0});
    wait(0.3f);
    EXPECT_FALSE(secondStarted);
    settle();
    EXPECT_TRUE(secondStarted);
    EXPECT_TRUE(merges.empty());

    // The node goes away once before a frame has run and once after two, so its animation is
    // removed both while fresh and while under way. Either way the queue must let go of it, or
    // touches would stay blocked for the whole 60 seconds.
    for (int framesBeforeRemoval : {0, 2}) {
        node = board->add(Node::create());
        board->addMapAnimate(node, delay(60));
        for (int i = 0; i < framesBeforeRemoval; ++i) frame();
        node->removeFromParent();
        wait(0.1f);
        EXPECT_TRUE(board->acceptsTouches()) << framesBeforeRemoval;
    }
}

TEST_F(BoardTouch, TheHintButtonIsShakenOnceForEachIdleSpell) {
    lay("5 6");
    int shakes = 0;
    const auto watch =
        Notifications::observe(kNoticeShakeTips, [&](const Notice& notice) { shakes += notice.valueOr(false); });
    // The shake is due between 11.5 and 12.5 seconds without a touch. By 25.5 seconds a second one
    // would have come if the wait simply repeated, but only a touch begins a new spell.
    wait(11.5f);
    EXPECT_EQ(shakes, 0);
    wait(14);
    EXPECT_EQ(shakes, 1);
    tapCell({0, 0});
    wait(12.5f);
    EXPECT_EQ(shakes, 2);
    // With the player's shake count set to 3, the same idle time brings no further shake.
    player.setBtnTipsShakeTimes(3);
    tapCell({0, 0});
    wait(12.5f);
    EXPECT_EQ(shakes, 2);
}

TEST_F(BoardTouch, TheHintButtonRestsWhileTheSceneHoldsIt) {
    lay("5 6");
    bool held = true;
    board->holdTipShakeWhile([&] { return held; });
    int shakes = 0;
    const auto watch =
        Notifications::observe(kNoticeShakeTips, [&](const Notice& notice) { shakes += notice.valueOr(false); });
    wait(13);
    EXPECT_EQ(shakes, 0);
    // The 13 seconds spent on hold do not count. The wait starts afresh on release, so 11.5
    // seconds later there is still nothing and one second more brings the shake.
    held = false;
    wait(11.5f);
    EXPECT_EQ(shakes, 0);
    wait(1);
    EXPECT_EQ(shakes, 1);
}

class BoardHint : public BoardTest {
protected:
    // Gives the cells whose card has a visible child of that name. A card without such a child and
    // one whose child is hidden are both left out, and the order is that of `getAllCubes`.
    Cells cellsShowing(std::string_view overlay) const {
        Cells cells;
        for (const NumberCube* cube : board->getAllCubes()) {
            const Node* node = cube->getChildByName(overlay);
            if (node && node->isVisible()) cells.push_back(cube->getCell());
        }
        return cells;
    }
    NumberCube* ghost() const { return board->getChildByName("gridNode")->getChildByName<NumberCube>("ghost"); }
};

TEST_F(BoardHint, BlinksAPairInPlaceAndShowsNothingOnAStuckBoard) {
    lay("1 2 2 / 3 4 1");
    EXPECT_TRUE(board->showMergeTips());
    EXPECT_EQ(cellsShowing("hintFrame"), (Cells{{0, 1}, {0, 2}}));
    // No equal cards touch, and a full board leaves no room to slide.
    lay("1 2 / 2 1");
    EXPECT_FALSE(board->showMergeTips());
}

TEST_F(BoardHint, ASlideLightsOnlyTruePartners) {
    // The top-left 5 slides two columns, pushing 6 and 7 ahead, and stops above the 5 in the lower
    // row. The 5 at the end of its own row is hidden behind the 7, so it must not light up.
    lay("5 6 7 . . 5 / 1 2 5 3 4 8");
    ASSERT_TRUE(board->showMergeTips());
    wait(1);
    EXPECT_EQ(ghost()->getPosition(), board->cellCentre({0, 2}));
    EXPECT_EQ(cellsShowing("selection"), (Cells{{1, 2}}));
    board->clearHintAnimate();
    EXPECT_FALSE(ghost());
    EXPECT_TRUE(cellsShowing("selection").empty());
}

TEST_F(BoardHint, ANewPlayerWhoTapsAPairInVainIsShownTheSlide) {
    const auto tapTwiceOver = [this](IntVec2 a, IntVec2 b) {
        // The pair is tapped two times over, as the hint answers repeated vain taps on the same
        // two cards.
        for (IntVec2 cell : {a, b, a, b}) tapCell(cell);
    };
    // The 5 at the top-left can slide to the 5 below, and nowhere else.
    lay("5 . 7 8 / 1 5 2 3 / 4 6 9 5");
    tapTwiceOver({0, 0}, {2, 3});
    EXPECT_EQ(player.getErrorAutoTipsTimes(), 0) << "a hint that cannot be shown is not spent";

    lay("5 . . 8 / 1 2 5 3");
    // The tapping starts with the 5 that stays put. The other one can slide two columns to stand
    // above it, so the order of the taps must not matter to the hint.
    tapTwiceOver({1, 2}, {0, 0});
    EXPECT_TRUE(ghost());
    EXPECT_EQ(player.getErrorAutoTipsTimes(), 1);
}

// Its table fills every cell, so its deal leaves the game's chance, and all that the tutorial draws after it, alone.
TEST_F(BoardHint, TheTutorialIsDealtFromItsTableAndDrawsNothing) {
    player.SetGuided(false);
    startGame(kPlayModelEasy);
    addBoard();
    // Taken right before the deal, so that a single number drawn while dealing would show as a
    // different state.
    const engine::Random::State chance = model.chance().state();
    board->initMap(GameMapLayer::kDealTutorial);
    EXPECT_EQ(picture(), "1 2 . . . / 2 3 4 . . / 5 6 6 7 5 / . . . 7 1 / . 3 . . 4 / . . . . . / . . . . .");
    EXPECT_EQ(model.getCreateCubeCount(), 14);
    EXPECT_EQ(model.chance().state(), chance);
}

TEST_F(BoardHint, TheTutorialTakesOnlyItsOwnMoves) {
    player.SetGuided(false);
    startGame(kPlayModelEasy);
    addBoard();
    NoticeCounter texts(kNoticeGuideText);
    board->initMap(GameMapLayer::kDealTutorial);
    // Equal cells mean a tap, different ones a drag. The moves clear seven pairs from fourteen
    // cards and build on each other: the sixth drags the 4 up the last column and pushes the 1
    // into the top row, where the seventh can match it with the 1 at the far left.
    const std::pair<IntVec2, IntVec2> moves[] = {{{2, 1}, {2, 1}}, {{3, 3}, {3, 3}}, {{2, 0}, {2, 0}}, {{1, 1}, {1, 1}},
                                                 {{1, 0}, {1, 1}}, {{4, 4}, {1, 4}}, {{0, 4}, {0, 4}}};
    for (size_t step = 0; const auto& [from, to] : moves) {
        settle();
        EXPECT_EQ(ghost() != nullptr, from != to) << step;
        // This 7 lies above another 7 and would match in a normal game, but the first step asks
        // for the 6s.
        if (step == 0) tapCell({2, 3});
        if (step == 5) {
            // At the foot of the third column the 4 would see its partner above across empty
            // cells. The tutorial wants the other route, so it refuses the move, takes the ghost
            // away and shows it again within about three seconds.
            dragCell({4, 4}, {4, 2});
            settle();
            EXPECT_FALSE(ghost());
            wait(3.1f);
            EXPECT_TRUE(ghost());
        }
        // One merge for each finished step: the wrong moves added none and the right ones did not
        // fail.
        ASSERT_EQ(merges.size(), step);
        from == to ? tapCell(from) : dragCell(from, to);
        // The test advances the guide itself after each move. The step is raised first, so the
        // board is told the new number.
        model.setGuideStep(++step);
        board->onGuideNext(0, step);
    }
    EXPECT_TRUE(board->checkMapEmpty());
    // Eight for seven moves. The counter was set up before the deal, so a text announced by the
    // deal itself is included.
    EXPECT_EQ(texts.count, 8);
}

}  // namespace
