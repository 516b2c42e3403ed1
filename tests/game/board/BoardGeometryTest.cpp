/*
 * Checks how cells and points are turned into each other, with rows counted from the top while
 * points are measured from the bottom.
 */
#include <gtest/gtest.h>

#include "game/board/BoardGeometry.h"

namespace {

// Eight rows of six 140-point cells, 24 in from the sides.
BoardGeometry eightBySix() {
    // The width adds up as 24 + 6 * 140 + 24 = 888, the height as 8 * 140 = 1120.
    return {.rows = 8, .cols = 6, .cellSize = {140, 140}, .mapSize = {888, 1120}, .gridSize = {888, 1120}, .preX = 24};
}

TEST(BoardGeometry, PlacesCellsFromTheTopLeft) {
    const BoardGeometry at = eightBySix();
    // x is 24 + 70 = 94 and y is 1120 - 70 = 1050. The index below is 7 * 6 + 5 = 47.
    EXPECT_EQ(at.cellCentre({0, 0}), (Vec2{94, 1050}));
    EXPECT_EQ(at.cellCentre({7, 5}), (Vec2{794, 70}));
    EXPECT_EQ(at.cellIndex({7, 5}), 47);
}

// The border point lies 24 + 140 across and 1120 - 140 up, where four cells meet.
TEST(BoardGeometry, FindsTheCellUnderAPoint) {
    const BoardGeometry at = eightBySix();
    const struct {
        const char* name;
        Vec2 point;
        IntVec2 cell;
    } cases[] = {
        {"a cell's centre", {94, 1050}, {0, 0}},
        {"the last cell", {794, 70}, {7, 5}},
        {"a border belongs to the upper and left cell", {164, 980}, {0, 0}},
        {"left of the margin", {20, 1050}, kNoCell},
        {"below the grid", {94, -1}, kNoCell},
    };
    for (const auto& [name, point, cell] : cases) EXPECT_EQ(at.cellAt(point), cell) << name;
    for (const IntVec2 cell : {IntVec2{0, 0}, IntVec2{3, 4}, IntVec2{7, 5}}) {
        EXPECT_EQ(at.cellAt(at.cellCentre(cell)), cell);
        EXPECT_TRUE(at.contains(cell));
    }
    EXPECT_FALSE(at.contains({8, 0}));
    EXPECT_FALSE(at.contains({0, -1}));
}

}  // namespace
