/*
 * The first test fixes what counts as a fair deal on small boards. The second runs redeal over
 * several boards and seeds and checks its list of moves against the board before and after, so
 * that no card is lost, doubled or changed on the way to a fair board.
 */
#include "game/board/rules/Redeal.h"

#include <gtest/gtest.h>

#include "Prelude.h"
#include "support/BoardPicture.h"

namespace {

using namespace board_rules;

TEST(Redeal, AFairDealHasAMoveAndNoChoiceOfPartners) {
    const struct {
        const char* name;
        const char* board;
        bool fair;
    } cases[] = {
        {"twins side by side", "1 1 / 2 . / . 2", true},
        {"twins a slide apart", "1 . / . 1", true},
        {"no card can reach its twin", "1 2 / 2 1", false},
        {"a card between two twins", "1 1 1 1 / 2 . . 2", false},
        {"a slide that ends between two twins", "2 1 2 / . . . / 1 . 1", false},
        {"nothing on the board", ". . / . .", false},
    };
    for (const auto& each : cases) {
        // Two partners at once make a deal unfair, even at the end of a slide: the 1 at the top of
        // "2 1 2 / . . . / 1 . 1" can drop between the two lower ones. An empty board fails too,
        // having no move.
        EXPECT_EQ(isFairDeal(pictured(each.board)), each.fair) << each.name;
    }
}

// Boards on which a first try is often unfair, one with a lone card that no pair takes along.
TEST(Redeal, EveryCardKeepsAllButItsCellAndTheDealIsFair) {
    for (const char* picture :
         {"1 1 2 2 / 3 3 4 4 / 1 1 2 2 / 3 3 4 4", "1 1 1 1 / 2 2 2 2 / . . . . / . . . .", "1 1 5 / . . . / 1 1 ."}) {
        for (int seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << picture << ", seed " << seed);
            const BoardGrid before = [&] {
                BoardGrid grid = pictured(picture);
                // One marked card shows whether a prize travels with its card or stays behind in
                // the cell.
                grid.at({0, 0})->prize = CubeType::Star;
                return grid;
            }();
            BoardGrid after = before;
            engine::Random chance(seed);
            const Redeal deal = redeal(after, chance);

            CellSet left, dealt;
            for (const CellMove& move : deal.moves) {
                // Stops the test before the lines below read through a null card.
                ASSERT_TRUE(before.at(move.from) && after.at(move.to));
                EXPECT_FALSE(left.contains(move.from) || dealt.contains(move.to));
                left.insert(move.from);
                dealt.insert(move.to);
                EXPECT_EQ(after.at(move.to)->number, before.at(move.from)->number);
                EXPECT_EQ(after.at(move.to)->prize, before.at(move.from)->prize);
            }
            int cards = 0;
            for (int i = 0; i < before.rows() * before.cols(); ++i) {
                const IntVec2 cell{i / before.cols(), i % before.cols()};
                cards += before.at(cell) != nullptr;
                // Each card needs an entry in the moves, even one that is dealt back to the cell
                // it came from.
                EXPECT_EQ(left.contains(cell), before.at(cell) != nullptr);
                EXPECT_EQ(dealt.contains(cell), after.at(cell) != nullptr);
            }
            EXPECT_EQ(std::ssize(deal.moves), cards);
            EXPECT_TRUE(deal.fair);
            // Judges the board afresh instead of relying on the flag that redeal returned.
            EXPECT_TRUE(isFairDeal(after));
        }
    }
}

}  // namespace
