/*
 * Small drawn boards with known answers pin the match rule: which partners a card sees, how far it
 * slides, what moves with it and whether a move is left. A second, slower telling of the rule then
 * checks the first: ByHand carries out one slide cell by cell on its own copy of the board, and
 * targetsByHand gathers the cells from which the card sees a partner. On seeded random boards
 * canMerge must give the same cells in the same order, and hasMoveLeft must agree with whether any
 * card found one.
 */
#include "game/board/rules/MatchRule.h"

#include <gtest/gtest.h>

#include "Prelude.h"
#include "game/board/rules/SlideReach.h"
#include "support/BoardPicture.h"

namespace {

using namespace board_rules;
using enum CubeMoveDirection;
using Cells = std::vector<IntVec2>;

// Partners are compared as an ordered list, so the case at {1, 1} also fixes the order of the
// search: left, right, up, down.
TEST(MatchRule, Sight) {
    const struct {
        const char* what;
        const char* board;
        IntVec2 cell;
        Cells partners;
    } cases[] = {
        {"sees across empty cells", "5 . . 5", {0, 0}, {{0, 3}}},
        {"another tile blocks the view", "5 . 7 5", {0, 0}, {}},
        {"only the nearer of two", "5 5 5", {0, 0}, {{0, 1}}},
        {"neither diagonals nor wrapping", ". 5 / 5 .", {0, 1}, {}},
        {"left, right, up, down", ". 5 . / 5 5 5 / . 5 .", {1, 1}, {{1, 0}, {1, 2}, {0, 1}, {2, 1}}},
        {"ice and vines match by number", "5i . 5v", {0, 0}, {{0, 2}}},
        {"a box stack hides and is no partner", "5 5b 5", {0, 0}, {}},
        {"a box stack looks for nothing", "5b 5", {0, 0}, {}},
        {"stones do not match each other", "1s 1s", {0, 0}, {}},
        {"fireworks do", "1f . 2f", {0, 0}, {{0, 2}}},
        {"a wall hides nothing", "5 5[", {0, 0}, {{0, 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(partnersInPlace(pictured(c.board), c.cell), c.partners) << c.what;
    // With the second argument set, the same wall does hide the other 5.
    EXPECT_EQ(partnersInPlace(pictured("5 5[", true), {0, 0}), Cells{});
}

TEST(MatchRule, ReachToTheRightOfTheFirstCard) {
    const struct {
        const char* what;
        const char* board;
        int reach;
    } cases[] = {
        {"the gap behind the pushed run", "1 2 3 . . . 4 .", 3},
        {"a full line", "1 2 3", 0},
        {"a box stack is pushed along", "1 2b . .", 2},
        {"but not slid itself", "1b . .", 0},
        {"ice in the run", "1 2 3i .", 0},
        {"a vine stays put", "1v . .", 0},
        {"a wall inside the run", "1 2[ . .", 0},
        {"a glued card has less room", "1_ . . . / 2^ . 3 4", 1},
        {"a card glued to the run is stuck behind ice", "1 2_ . . / . 3^ 4i .", 0},
        {"a card glued behind follows", "1> 2< . .", 2},
    };
    // What is pushed is settled where the slide starts: in "1_ . . . / 2^ . 3 4" the glued 2 has
    // one free cell before the 3, which it does not push on, so the 1 gets 1 although its own row
    // has room for 3.
    for (const auto& c : cases) EXPECT_EQ(slideReach(pictured(c.board), {0, 0}, Right), c.reach) << c.what;
}

TEST(MatchRule, RangesAndRuns) {
    const BoardGrid grid = pictured(". . . . . / . 2 1 3i . / . . 4_ . . / . . 5^ 6 . / . . . . .");
    // Leftwards the 1 pushes the 2 by one cell, upwards it has one free cell, and downwards the 4
    // and 5 give way by one. To the right the ice holds it, so maxCol stays at 2.
    EXPECT_EQ(moveRect(grid, {1, 2}), (CubeMoveRowColRect{.minRow = 0, .maxRow = 2, .minCol = 1, .maxCol = 2}));
    // With the flag set the ice gives way too, and the run gains the one free cell in column 4.
    EXPECT_EQ(moveRect(grid, {1, 2}, true).maxCol, 3);
    EXPECT_EQ(moveRect(grid, {0, 0}), CubeMoveRowColRect{});
    EXPECT_EQ(reachableCells(grid, {1, 2}), (Cells{{1, 1}, {0, 2}, {2, 2}}));
    EXPECT_EQ(linkedCells(grid, {1, 2}), (Cells{{1, 1}, {1, 3}, {2, 2}, {3, 2}}));
    // The 4 drags the 5 glued below it, and the 5 in turn pushes the 6.
    EXPECT_EQ(movingRun(grid, {2, 2}, Right), (Cells{{2, 2}, {3, 2}, {3, 3}}));
}

TEST(MatchRule, MoveLeft) {
    const struct {
        const char* what;
        const char* board;
        bool moveLeft;
    } cases[] = {
        {"an empty board is cleared, not stuck", ". .", true}, {"so is one of debris", "1b 2s", true},
        {"crossed pairs with no room", "1 2 / 2 1", false},    {"one slide lines a pair up", "1 . / . 1", true},
        {"unless both are frozen", "1i . / . 1i", false},      {"interleaved pairs in one line", "1 2 1 2 . .", false},
    };
    for (const auto& c : cases) EXPECT_EQ(hasMoveLeft(pictured(c.board)), c.moveLeft) << c.what;

    const BoardGrid grid = pictured("1 1 1 2 2 / 3 . . . . / . . . . 3");
    // Three 1s make only one pair, and the 2s and the 3s add one each. The 3s count because the
    // upper one can slide right to stand above the other. Given 2 instead of 0, the count stops
    // there.
    EXPECT_EQ(countDisjointPairs(grid, 0), 3);
    EXPECT_EQ(countDisjointPairs(grid, 2), 2);
}

// The rule as a player would put it: nudge the card a cell at a time, really moving whatever has to move, and look
// around after every step.
class ByHand {
public:
    ByHand(const BoardGrid& grid, IntVec2 cell) : m_grid(grid), m_cell(cell) {}

    bool seesPartner() const {
        return std::ranges::any_of(kSearchOrder, [&](CubeMoveDirection direction) {
            // Only in special-card play does a slid card see back through the cells it left.
            if (!m_grid.mode().special && direction == opposite(m_direction)) return false;
            IntVec2 seen = stepped(m_cell, direction);
            while (m_grid.contains(seen) && !m_grid.at(seen)) seen = stepped(seen, direction);
            // The walk may have left the board, so this relies on at() giving null there as it
            // does for an empty cell.
            const GridCard* other = m_grid.at(seen);
            // Cards that travel along are no partners: in "1 1 ." slid right, the second 1 stays
            // next to the first the whole way.
            return other && other->number == m_grid.at(m_cell)->number && other->type != CubeSpecialType::BoxStack &&
                   std::ranges::count(m_movers, seen) == 0;
        });
    }

    // The first call fixes the direction and the movers, so one object serves one direction only.
    // After a false return some movers may already hold their next cell while the board and m_cell
    // do not, so the object must not be used again.
    bool nudge(CubeMoveDirection direction) {
        if (std::exchange(m_direction, direction) == None) gatherMovers();
        BoardGrid next = m_grid;
        // The movers are lifted off together before any is put down, or the first would run into
        // the one ahead of it. Their cards are then read from m_grid, which still has them.
        for (IntVec2 mover : m_movers) next.remove(mover);
        for (IntVec2& mover : m_movers) {
            const IntVec2 to = stepped(mover, direction);
            const GridCard card = *m_grid.at(mover);
            if (isAnchored(card.type) || m_grid.hasWall(mover, direction) || !next.contains(to) || next.at(to)) {
                return false;
            }
            next.put(mover = to, card);
        }
        m_grid = next;
        m_cell = stepped(m_cell, direction);
        return true;
    }

    IntVec2 cell() const { return m_cell; }

private:
    void gatherMovers() {
        m_movers = {m_cell};
        // The list grows while it is walked, hence the index. In "1 2_ . . / . 3^ 4i ." slid
        // right, the 1 brings the 2, its glue the 3, and the 3 the ice, which then stops them all.
        for (size_t i = 0; i < m_movers.size(); ++i) {
            for (CubeMoveDirection side : kSearchOrder) {
                const IntVec2 next = stepped(m_movers[i], side);
                const bool follows = side == m_direction || m_grid.at(m_movers[i])->hasGlue(side);
                if (follows && m_grid.at(next) && std::ranges::count(m_movers, next) == 0) m_movers.push_back(next);
            }
        }
    }

    BoardGrid m_grid;
    IntVec2 m_cell;
    CubeMoveDirection m_direction = None;
    Cells m_movers;
};

Cells targetsByHand(const BoardGrid& grid, IntVec2 cell) {
    // The order counts, as the result is compared as a list: the card's own cell first, then for
    // each direction the stops from near to far.
    Cells targets;
    if (!grid.at(cell) || isDebris(grid.at(cell)->type)) return targets;
    if (ByHand(grid, cell).seesPartner()) targets.push_back(cell);
    for (CubeMoveDirection direction : kSearchOrder) {
        // The condition does the moving, and the first blocked nudge ends the direction. A frozen
        // card therefore keeps only what it sees in place.
        for (ByHand hand(grid, cell); hand.nudge(direction);) {
            if (hand.seesPartner()) targets.push_back(hand.cell());
        }
    }
    return targets;
}

BoardGrid randomBoard(bool special) {
    using enum CubeSpecialType;
    BoardGrid grid(randomInt(2, 6), randomInt(2, 6), {.special = special});
    const int fill = randomInt(25, 95);
    const int numbers = randomInt(2, 14);
    for (int i = 0; i < grid.rows() * grid.cols(); ++i) {
        const IntVec2 cell{i / grid.cols(), i % grid.cols()};
        if (randomInt(1, 100) > fill) continue;
        grid.put(cell, {.number = randomInt(1, numbers)});
        if (!special) continue;

        GridCard& card = *grid.at(cell);
        // Up and Left point to cells that the loop has already passed, so the neighbour's card is
        // final when it gets its half of the glue.
        const CubeMoveDirection back = randomInt(0, 1) ? Up : Left;
        const IntVec2 before = stepped(cell, back);
        const int roll = randomInt(0, 19);
        if (roll < 3) card.type = std::array{Ice, Vine, BoxStack}[roll];
        if (roll == 3) card = {.number = 0, .type = Stone};
        if (roll == 4) grid.addWall({before.row, before.col, cell.row, cell.col});
        if (roll > 15 && grid.at(before) && grid.at(before)->type == Normal) {
            // Both cards wear the glue, each on the side that faces the other, so either one drags
            // the other along.
            card.addGlue(back);
            grid.at(before)->addGlue(opposite(back));
        }
    }
    return grid;
}

TEST(MatchRule, AgreesWithMovingTheCardsByHand) {
    seedRandom(7);
    int stuckBoards = 0;
    for (int board = 0; board < 4000; ++board) {
        const BoardGrid grid = randomBoard(board % 2);
        bool anyMove = false;
        for (int i = 0; i < grid.rows() * grid.cols(); ++i) {
            const IntVec2 cell{i / grid.cols(), i % grid.cols()};
            const Cells expected = targetsByHand(grid, cell);
            Cells targets, partners;
            canMerge(grid, cell, targets, partners, true);
            ASSERT_EQ(targets, expected) << "board " << board << ", cell " << i;
            anyMove |= !expected.empty();
        }
        ASSERT_EQ(hasMoveLeft(grid), anyMove || grid.isCleared()) << "board " << board;
        stuckBoards += !hasMoveLeft(grid);
    }
    // Guards the comparison itself: if nearly every random board had a move, the hasMoveLeft check
    // would say little about stuck ones.
    EXPECT_GT(stuckBoards, 100);
}

}  // namespace
