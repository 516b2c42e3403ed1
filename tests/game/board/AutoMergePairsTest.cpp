/*
 * Checks the two rules for auto-merge cards on bare grids, without a scene: which twins become
 * such cards, and which pair is taken from the board. Boards are written as pictures and read back
 * as numbers, so a case shows its board before and after. Chance comes from a seeded generator,
 * which keeps every run the same.
 */
#include "game/board/rules/AutoMergePairs.h"

#include <gtest/gtest.h>

#include "Prelude.h"
#include "support/BoardPicture.h"

namespace {

using namespace board_rules;

// The numbers on the board, written like a picture.
std::string numbers(const BoardGrid& grid) {
    // The index runs row by row: with three columns, 4 is row 1, column 1. Signs and prizes are
    // left out.
    std::string text;
    for (int i = 0; i < grid.rows() * grid.cols(); ++i) {
        const GridCard* card = grid.at({i / grid.cols(), i % grid.cols()});
        text += i == 0 ? "" : i % grid.cols() == 0 ? " / " : " ";
        text += card ? std::to_string(card->number) : ".";
    }
    return text;
}

// Pictures know no auto-merge cards: those cells are laid empty and filled here.
BoardGrid withAutoCards(const std::string& picture, const std::vector<IntVec2>& autoCards) {
    BoardGrid grid = pictured(picture);
    for (IntVec2 cell : autoCards) grid.put(cell, {.number = kAutoMergeNumber});
    return grid;
}

// In the first board the 2s touch only at a corner and have no room to move, so they go before the
// 1s and 4s, which lie side by side. In the third, two of the 7s touch the card at (0, 2), and the
// one that is left makes no pair.
TEST(AutoMergePairs, CardsAreMadeOfStuckTwinsFirstAndOnlyOfOrdinaryOnes) {
    const struct {
        const char* what;
        const char* board;
        std::vector<IntVec2> autoCards;
        const char* after;
    } cases[] = {
        {"stuck twins before twins that can meet", "1 1 2 3 / 4 4 5 2", {}, "1 1 130 3 / 4 4 5 130"},
        {"twins that can meet when none is stuck", "1 1 2 3", {}, "130 130 2 3"},
        {"never beside an auto-merge card", "7 7 . / 8 9 7", {{0, 2}}, "7 7 130 / 8 9 7"},
        {"not of special cards", "1i 2 1 / 3 2v 3f", {}, "1 2 1 / 3 2 31"},
        {"nothing without twins", "1 2 3 / 4 5 6", {}, "1 2 3 / 4 5 6"},
    };
    for (const auto& c : cases) {
        BoardGrid grid = withAutoCards(c.board, c.autoCards);
        const std::string before = numbers(grid);
        engine::Random chance(1);
        const auto made = makeAutoMergeCards(grid, chance);
        EXPECT_EQ(numbers(grid), c.after) << c.what;
        // A result comes back exactly when the board has changed.
        EXPECT_EQ(made.has_value(), numbers(grid) != before) << c.what;
    }

    BoardGrid prized = pictured("1 1 2 2");
    // A prize rules a card out as well, so only the 2s are left to choose.
    prized.at({0, 0})->prize = CubeType::Star;
    engine::Random chance(1);
    EXPECT_EQ(makeAutoMergeCards(prized, chance), (CellPair{IntVec2{0, 2}, IntVec2{0, 3}}));
}

TEST(AutoMergePairs, EachOfSeveralPairsIsAsLikelyToBeMade) {
    std::map<std::string, int> made;
    for (uint64_t seed = 0; seed < 300; ++seed) {
        // All three pairs are stuck on this full board, so none goes first. Three hundred seeds
        // give about 100 each, and 70 leaves room for chance.
        BoardGrid grid = pictured("1 2 3 / 3 1 2");
        engine::Random chance(seed);
        makeAutoMergeCards(grid, chance);
        ++made[numbers(grid)];
    }
    ASSERT_EQ(made.size(), 3u);
    for (const auto& [board, times] : made) EXPECT_GT(times, 70) << board;
}

TEST(AutoMergePairs, TheNearestPairIsTakenUnlessItsLossEndsTheGame) {
    // In the second board the 2 at (1, 1) is about 1.41 from (0, 0) and the 1 at (0, 2) is 2,
    // though both are two steps away, so straight distance decides. In the last, losing the 1s
    // would leave 2 3 4 without a pair.
    const struct {
        const char* what;
        const char* board;
        std::vector<IntVec2> autoCards;
        IntVec2 near;
        const char* after;
        // The nearest card comes first, then its partner; empty if nothing is taken.
        std::optional<CellPair> taken;
    } cases[] = {
        {"the nearest card that can be matched, with its partner",
         "1 . 1 / 2 . 2 / 3 . 3",
         {},
         {2, 1},
         "1 . 1 / 2 . 2 / . . .",
         CellPair{IntVec2{2, 0}, IntVec2{2, 2}}},
        {"nearest as the crow flies",
         "9 . 1 / . 2 . / . 2 1",
         {},
         {0, 0},
         "9 . 1 / . . . / . . 1",
         CellPair{IntVec2{1, 1}, IntVec2{2, 1}}},
        {"not an auto-merge card nor an obstacle, though a partner may be one",
         ". . 5 5i / 6 6 7 7",
         {{0, 0}, {0, 1}},
         {0, 0},
         "130 130 5 5 / . . 7 7",
         CellPair{IntVec2{1, 0}, IntVec2{1, 1}}},
        {"an obstacle may be the partner",
         "5i 5 / 6 6",
         {},
         {0, 1},
         ". . / 6 6",
         CellPair{IntVec2{0, 1}, IntVec2{0, 0}}},
        {"nothing when every loss ends the game", "1 1 2 3 4", {}, {0, 0}, "1 1 2 3 4", std::nullopt},
    };
    for (const auto& c : cases) {
        BoardGrid grid = withAutoCards(c.board, c.autoCards);
        EXPECT_EQ(takeAutoMergePair(grid, c.near), c.taken) << c.what;
        EXPECT_EQ(numbers(grid), c.after) << c.what;
    }
}

}  // namespace
