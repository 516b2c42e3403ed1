/*
 * Saved boards are put onto fresh grids with restore, and what stands there afterwards is
 * compared. The tests cover which numbers and kinds are accepted, where prizes land, which walls
 * are valid and when a saved list of walls replaces the present ones. Much of it depends on
 * whether the grid is in special play.
 */
#include "game/board/rules/Restore.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "Prelude.h"

namespace {

using namespace board_rules;

// Each card as number:kind:layers:glued sides:prize, row by row.
std::string described(const BoardGrid& grid) {
    std::vector<std::string> cells;
    for (int i = 0; i < grid.rows() * grid.cols(); ++i) {
        const GridCard* card = grid.at({i / grid.cols(), i % grid.cols()});
        // The kind is printed as its raw number, so a kind that restore has replaced shows up at
        // once: {5, 28, 0} comes back as 5:10:0:0:0.
        cells.push_back(card ? fmt::format("{}:{}:{}:{}:{}", card->number, int(card->type), card->layers,
                                           card->glueSides, int(card->prize))
                             : ".");
    }
    return fmt::format("{}", fmt::join(cells, " "));
}

TEST(Restore, ASavedCardComesBackOnlyAsWhatItMayBe) {
    const struct {
        const char* what;
        // Number, kind and layers, in that order.
        SavedBoard::Cell saved;
        bool special;
        bool autoMergeSwitch;
        const char* card;
    } cases[] = {
        {"a numbered card", {7, 10, 0}, false, false, "7:10:0:0:0"},
        {"no number", {0, 10, 0}, true, true, "."},
        {"a number below the faces", {-1, 10, 0}, true, true, "."},
        {"a number past them", {32, 10, 0}, true, true, "."},
        {"an auto-merge card without its switch", {130, 10, 0}, false, false, "."},
        {"an auto-merge card under its switch", {130, 10, 0}, false, true, "130:10:0:0:0"},
        {"a firework outside special play", {31, 22, 0}, false, false, "."},
        {"a firework", {31, 22, 0}, true, false, "31:22:0:0:0"},
        {"a stone outside special play", {0, 25, 0}, false, false, "."},
        {"a stone", {0, 25, 0}, true, false, "0:25:0:0:0"},
        {"a kind outside special play", {5, 11, 2}, false, false, "5:10:0:0:0"},
        {"ice", {5, 11, 0}, true, false, "5:11:0:0:0"},
        {"a kind that no card has", {5, 28, 0}, true, false, "5:10:0:0:0"},
        {"another", {5, 9, 0}, true, false, "5:10:0:0:0"},
        {"a stack of too many boxes", {5, 13, 7}, true, false, "5:13:2:0:0"},
        {"of fewer than none", {5, 13, -5}, true, false, "5:13:0:0:0"},
        {"glue, with its side", {5, 19, 0}, true, false, "5:19:0:4:0"},
        {"a firework's kind on a numbered card", {5, 22, 0}, true, false, "31:22:0:0:0"},
    };
    for (const auto& c : cases) {
        BoardGrid grid(1, 1, {.special = c.special});
        // Outside special play a numbered card falls back to kind 10 and loses its layers, while a
        // firework or a stone leaves the cell empty. In special play layers are held between 0 and
        // 2, so 7 becomes 2 and -5 becomes 0. The kind can also overrule the number: a 5 saved
        // with kind 22 comes back as 31.
        restore(grid, {.cells = {c.saved}, .autoMergeCards = c.autoMergeSwitch});
        EXPECT_EQ(described(grid), c.card) << c.what;
    }
}

// A save may name a prize cell that is empty or off the board, and hold fewer cells than the board.
TEST(Restore, APrizeGoesOnlyToACardAndCellsNotSavedStayEmpty) {
    BoardGrid grid(1, 4);
    // Three cells are saved for four places, so the last stays empty, as does the one saved with
    // 0. Of the prizes, {0, 1} has no card and {1, 0} lies below the only row. {0, 2} is named
    // twice, and the later prize wins.
    restore(grid, {.cells = {{4}, {0}, {6}},
                   .prizes = {{{0, 0}, CubeType::Star},
                              {{0, 1}, CubeType::Box},
                              {{1, 0}, CubeType::Box},
                              {{0, 2}, CubeType::Star},
                              {{0, 2}, CubeType::Box}}});
    EXPECT_EQ(described(grid), "4:10:0:0:1 . 6:10:0:0:2 .");
}

TEST(Restore, AWallComesBackOnlyBetweenACellAndItsLeftOrUpperNeighbour) {
    // The second cell must be on the board, and the first directly to its left or above it. The
    // first may lie just outside, which puts the wall on the board's edge, as with {-1, 2, 0, 2}.
    // The same two cells in reverse order are refused, and so is {1, 2, 1, 3}, whose second cell
    // is past the last column.
    const std::pair<BoardInfo, bool> cases[] = {
        {{0, 0, 0, 1}, true},  {{0, 0, 1, 0}, true},  {{-1, 2, 0, 2}, true}, {{1, -1, 1, 0}, true},
        {{0, 0, 0, 2}, false}, {{0, 0, 1, 1}, false}, {{0, 1, 0, 0}, false}, {{1, 0, 0, 0}, false},
        {{0, 0, 0, 0}, false}, {{1, 2, 1, 3}, false}, {{1, 2, 2, 2}, false},
    };
    for (const auto& [wall, kept] : cases) {
        // Walls are restored only in special play, so without this flag the valid ones would be
        // dropped as well.
        BoardGrid grid(2, 3, {.special = true});
        restore(grid, {.walls = std::vector{wall}});
        EXPECT_EQ(grid.walls().size(), kept ? 1u : 0u)
            << fmt::format("({}, {}) to ({}, {})", wall.row1, wall.col1, wall.row2, wall.col2);
    }
}

// Those that stand are the table's, on a board just dealt.
TEST(Restore, OnlyASavedListOfWallsReplacesThoseStandingAndOnlyInSpecialPlay) {
    const BoardInfo standing{0, 0, 0, 1}, saved{0, 1, 1, 1};
    const struct {
        bool special;
        // No list and an empty list differ: without one the standing wall stays, while an empty
        // one clears it.
        std::optional<std::vector<BoardInfo>> walls;
        std::vector<BoardInfo> after;
    } cases[] = {
        {true, std::nullopt, {standing}},
        {true, std::vector<BoardInfo>{}, {}},
        {true, std::vector{saved}, {saved}},
        {false, std::vector{saved}, {standing}},
    };
    for (const auto& c : cases) {
        BoardGrid grid(2, 2, {.special = c.special});
        // Has to stand before restore runs, since the test is about what becomes of it.
        grid.addWall(standing);
        restore(grid, {.walls = c.walls});
        EXPECT_EQ(grid.walls(), c.after) << c.special << " " << c.walls.has_value();
    }
}

}  // namespace
