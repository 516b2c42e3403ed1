#include "game/board/rules/Deal.h"

#include <gtest/gtest.h>

#include "Prelude.h"

namespace {

using namespace board_rules;

// A short table is filled up at random, and the chance is drawn once for each cell all the same, so that what the
// game draws next does not depend on the table.
TEST(TableDeal, WhatFollowsTheDealDrawsAlikeWhateverTheTableHolds) {
    const std::vector<int> full(12, 4), start{7, 0, 8}, none;
    std::vector<std::uint64_t> next;
    for (const std::vector<int>* table : {&full, &start, &none}) {
        BoardGrid grid(3, 4);
        engine::Random chance(7);
        deal(grid, {*table}, chance);
        next.push_back(chance.next());
        for (int i = 0; i < 12; ++i) {
            const GridCard* card = grid.at({i / 4, i % 4});
            if (i < std::ssize(*table)) {
                EXPECT_EQ(card ? card->number : 0, (*table)[size_t(i)]) << i;
            } else {
                ASSERT_TRUE(card) << i;
                EXPECT_GE(card->number, 1);
                EXPECT_LE(card->number, 9);
            }
        }
    }
    EXPECT_EQ(next[1], next[0]);
    EXPECT_EQ(next[2], next[0]);
}

TEST(TableDeal, ABoardTakesOnlyTheTablesCardsAndInSpecialPlayItsWalls) {
    constexpr int kIce = int(CubeSpecialType::Ice);
    const std::vector<int> numbers{3, 0, 31, 3, 5, 5};
    const std::vector<int> kinds{kIce, kCellKindWallLeft, kCellKindWallTop, kCellKindWallLeft, 10, 10};
    for (const bool special : {false, true}) {
        SCOPED_TRACE(special ? "special" : "normal");
        BoardGrid grid(2, 3, {.special = special});
        grid.put({0, 1}, {.number = 9});
        grid.addWall({1, 1, 1, 2});
        engine::Random chance(1);
        deal(grid, {numbers, kinds}, chance);

        EXPECT_FALSE(grid.at({0, 1}) || grid.at({0, 2}));
        EXPECT_EQ(grid.at({0, 0})->type, special ? CubeSpecialType::Ice : CubeSpecialType::Normal);
        // The wall codes of the two empty cells are lost with their cards.
        const std::vector<BoardInfo> walls =
            special ? std::vector<BoardInfo>{{1, -1, 1, 0}} : std::vector<BoardInfo>{{1, 1, 1, 2}};
        EXPECT_EQ(grid.walls(), walls);
    }
}

}  // namespace
