/*
 * Moves are played on drawn boards, and the results are compared as text. One overload of
 * described writes the board back in the pictures' signs, the other puts the MoveOutcome in one
 * line, and both build on small helpers for cells and glue. Most cases go through play, which
 * changes the grid in place and returns what happened, so both texts are checked. Hammer blows,
 * struck walls and the timing of the vines have tests of their own.
 */
#include "game/board/rules/Moves.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "Prelude.h"
#include "support/BoardPicture.h"

namespace {

using namespace board_rules;

// A card's glued sides, in the pictures' signs.
template <class Card>
std::string glueSigns(const Card& card) {
    // Serves both the grid's cards and those in GlueWorn, which is why it is a template. The signs
    // come in a fixed order, whatever order the glue was added in.
    std::string signs;
    for (const auto& [side, sign] : {std::pair{CubeGlueDirection::Left, '<'}, std::pair{CubeGlueDirection::Right, '>'},
                                     std::pair{CubeGlueDirection::Up, '^'}, std::pair{CubeGlueDirection::Down, '_'}}) {
        if (card.hasGlue(side)) signs += sign;
    }
    return signs;
}

// The board in the pictures' own signs, with a box stack's layers and every glued side that a card keeps.
std::string described(const BoardGrid& grid) {
    // A kind that is not listed prints as its bare number. Box stacks are left out because their
    // sign needs the layers behind it.
    const std::map<CubeSpecialType, std::string> signs{{CubeSpecialType::Ice, "i"},
                                                       {CubeSpecialType::Vine, "v"},
                                                       {CubeSpecialType::Stone, "s"},
                                                       {CubeSpecialType::Box, "o"},
                                                       {CubeSpecialType::Firework, "f"}};
    std::string text;
    for (int i = 0; i < grid.rows() * grid.cols(); ++i) {
        const IntVec2 cell{i / grid.cols(), i % grid.cols()};
        text += i == 0 ? "" : i % grid.cols() == 0 ? " / " : " ";
        const GridCard* card = grid.at(cell);
        text += card ? std::to_string(card->number) : ".";
        if (card && signs.contains(card->type)) text += signs.at(card->type);
        if (card && card->type == CubeSpecialType::BoxStack) text += "b" + std::to_string(card->layers);
        if (card) text += glueSigns(*card);
        // A wall is written at the cell to its right or below it, so the one between {0, 0} and
        // {0, 1} shows as "[" at {0, 1}. Two walls on the same edge still give one sign.
        if (grid.hasWall(cell, CubeMoveDirection::Left)) text += "[";
        if (grid.hasWall(cell, CubeMoveDirection::Up)) text += "~";
    }
    return text;
}

// Row and column run together without a separator, which stays readable because the boards here
// have fewer than ten of each.
std::string cellText(IntVec2 cell) { return fmt::format("{}{}", cell.row, cell.col); }

// What happened besides the pair leaving, in a line.
std::string described(const MoveOutcome& outcome) {
    std::vector<std::string> parts;
    const auto list = [&](const char* name, const auto& items, auto text) {
        // A list with nothing in it leaves no trace, so a move with no side effects is described
        // by an empty string.
        if (items.empty()) return;
        std::vector<std::string> words;
        for (const auto& item : items) words.push_back(text(item));
        parts.push_back(fmt::format("{} {}", name, fmt::join(words, " ")));
    };
    const auto moved = [](const CellMove& move) { return cellText(move.from) + ">" + cellText(move.to); };
    const MatchOutcome& match = outcome.match;
    list("slid", outcome.slid, moved);
    // A hit marked "stays" changed the card but left it on the board, as when ice is freed.
    // Without the mark the card itself is gone.
    list("rockets", match.rocketTargets,
         [](const MatchOutcome::RocketHit& hit) { return cellText(hit.cell) + (hit.stays ? " stays" : ""); });
    list("vines", match.vines, moved);
    list("boxes", match.boxes,
         [](const auto& hit) { return fmt::format("{}:{}", cellText(hit.cell), hit.layersLeft); });
    list("walls", match.wallsBroken, [](const BoardInfo& wall) {
        return cellText({wall.row1, wall.col1}) + "|" + cellText({wall.row2, wall.col2});
    });
    list("unglued", match.unglued, cellText);
    return fmt::format("{}", fmt::join(parts, "; "));
}

TEST(Moves, WhatAMoveDoesToTheBoard) {
    const struct {
        const char* what;
        const char* board;
        // The card's cell, the cell it slides to and its partner's cell. A tap has the first two
        // equal.
        Move move;
        // Which merge of the round this is. It matters to the vines, which creep on the third.
        int merge;
        const char* after;
        const char* happened;
    } cases[] = {
        {"a tap takes the pair off", "1 1 2 / 3 4 2", {{0, 0}, {0, 0}, {0, 1}}, 1, ". . 2 / 3 4 2", ""},
        {"a slide pushes the line ahead",
         "1 2 . / . 1 .",
         {{0, 0}, {0, 1}, {1, 1}},
         1,
         ". . 2 / . . .",
         "slid 00>01 01>02"},
        {"glue drags a neighbour along",
         "1> 2 / . . / 1 3",
         {{0, 0}, {1, 0}, {2, 0}},
         1,
         ". . / . 2 / . 3",
         "slid 00>10 01>11"},
        {"a leaving card frees what it was glued to",
         "1> 2< / 1 3",
         {{0, 0}, {0, 0}, {1, 0}},
         1,
         ". 2 / . 3",
         "unglued 01"},
        {"glue that only the neighbour wears stays", "1 2< / 1 3", {{0, 0}, {0, 0}, {1, 0}}, 1, ". 2< / . 3", ""},
        {"ice beside leaving glue stays ice", "1> 2i / 1 3", {{0, 0}, {0, 0}, {1, 0}}, 1, ". 2i / . 3", ""},
        {"a box stack loses a layer, its last one takes it off",
         "9b 1 1 / 2 3 8b",
         {{0, 1}, {0, 1}, {0, 2}},
         1,
         "9b1 . . / 2 3 8b1",
         "boxes 00:1 12:1"},
        {"a box leaves with a neighbour", "1 1 5o / 6 7 8", {{0, 0}, {0, 0}, {0, 1}}, 1, ". . . / 6 7 8", "boxes 02:0"},
        {"a match across a wall breaks it, not the next one",
         "1 1[ 2[",
         {{0, 0}, {0, 0}, {0, 1}},
         1,
         ". . 2[",
         "walls 00|01"},
        {"vines wait for the third merge",
         "1 1 2v 3v / 5 6 5 6",
         {{0, 0}, {0, 0}, {0, 1}},
         2,
         ". . 2v 3v / 5 6 5 6",
         ""},
        {"then each creeps, never onto a twin of another's",
         "1 1 2v 3v 4v / 5 6 . 5 6",
         {{0, 0}, {0, 0}, {0, 1}},
         3,
         ". . 2 3 4v / 5v 6v . 5 6",
         "vines 02>11 03>10"},
        {"a rocket frees ice", "1f 1f 5i / 5 6 6", {{0, 0}, {0, 0}, {0, 1}}, 1, ". . 5 / 5 6 6", "rockets 02 stays"},
        {"and blows a stone away before ice",
         "1f 1f 5i 7s / 5 6 6 8",
         {{0, 0}, {0, 0}, {0, 1}},
         1,
         ". . 5i . / 5 6 6 8",
         "rockets 03"},
        {"and unglues glue, which stays",
         "1f 1f 5> 6< / 5 6 7 8",
         {{0, 0}, {0, 0}, {0, 1}},
         1,
         ". . 5 6 / 5 6 7 8",
         "rockets 03 stays; unglued 02"},
        {"with no obstacle left, two stuck twins",
         "1f 1f . / 3 4 3",
         {{0, 0}, {0, 0}, {0, 1}},
         1,
         ". . . / . 4 .",
         "rockets 10 12"},
    };
    // For the creeping vines, the 2's goes to the 6 at 11 and the 3's to the 5 at 10. The 5 and 6
    // at 13 and 14 are twins of the cards just taken, so the vine on the 4 stays where it is.
    for (const auto& c : cases) {
        // Each case gets a fresh board and a fresh stream, so adding or moving cases does not
        // change the draws of the others.
        BoardGrid grid = pictured(c.board);
        // Where a draw decides, the stream seeded 1 does.
        engine::Random chance(1);
        const MoveOutcome outcome = play(grid, c.move, c.merge, chance);
        EXPECT_EQ(described(grid), c.after) << c.what;
        EXPECT_EQ(described(outcome), c.happened) << c.what;
    }
}

// Until the pair has gone, the board shows the glue that the rockets leave, and the pair's own with it.
TEST(Moves, TheGlueShownUntilThePairLeaves) {
    const struct {
        const char* what;
        const char* board;
        Move move;
        const char* glue;
    } cases[] = {
        {"without rockets, the glue as the match found it", "1> 2< / 1 3", {{0, 0}, {0, 0}, {1, 0}}, "00> 01<"},
        {"a rocket at glue frees it and its neighbour", "1f 1f 5> 6< / 5 6 7 8", {{0, 0}, {0, 0}, {0, 1}}, ""},
        {"and a target glued to the pair", "1f 1f 2< / 3 4 3", {{0, 0}, {0, 0}, {0, 1}}, ""},
        {"glue that no rocket hits holds", "1f 1f 7s / 6> 7< 8", {{0, 0}, {0, 0}, {0, 1}}, "10> 11<"},
    };
    for (const auto& c : cases) {
        BoardGrid grid = pictured(c.board);
        engine::Random chance(1);
        // The first board also stands in the test above, where the finished board has lost both
        // glue signs. Here they still show, because the pair has not left yet. In the second case
        // the rocket hits the 6 at 03, and the 5 beside it loses its matching half too.
        const GlueWorn glue = play(grid, c.move, 1, chance).match.glueAfterRockets;
        std::vector<std::string> worn;
        for (const GlueWorn::Card& card : glue.cards) worn.push_back(cellText(card.cell) + glueSigns(card));
        EXPECT_EQ(fmt::format("{}", fmt::join(worn, " ")), c.glue) << c.what;
    }
}

TEST(Moves, TheHammerBreaksWhatItCanAndLeavesTheRest) {
    const struct {
        const char* board;
        IntVec2 cell;
        const char* after;
        // Glue is named by the side it had on the struck card. Normal means that nothing broke.
        CubeSpecialType broken;
        // True when the card has gone from the cell, as the box stack does: one blow takes the
        // whole stack, where a match beside it takes a layer.
        bool cardLeft;
        // The neighbours that lost their half of the glue, not the struck card.
        std::vector<IntVec2> unglued;
    } cases[] = {
        {"1i 1v / 2 3", {0, 0}, "1 1v / 2 3", CubeSpecialType::Ice, false, {}},
        {"1i 1v / 2 3", {0, 1}, "1i 1 / 2 3", CubeSpecialType::Vine, false, {}},
        {"9b 1 / 2 3", {0, 0}, ". 1 / 2 3", CubeSpecialType::BoxStack, true, {}},
        {"1> 2< / 3^ 4", {0, 0}, "1 2 / 3^ 4", CubeSpecialType::GlueRight, false, {{0, 1}}},
        {"1> 2< / 3^ 4", {1, 0}, "1> 2< / 3 4", CubeSpecialType::GlueUp, false, {{0, 0}}},
        // Glue that only the neighbour wears is not the card's to lose.
        {"1 2< / 3 4", {0, 0}, "1 2< / 3 4", CubeSpecialType::Normal, false, {}},
        {"1s 2o / 3x .", {0, 0}, "0s 2o / 3 .", CubeSpecialType::Normal, false, {}},
        {"1s 2o / 3x .", {0, 1}, "0s 2o / 3 .", CubeSpecialType::Normal, false, {}},
        {"1s 2o / 3x .", {1, 0}, "0s 2o / 3 .", CubeSpecialType::Normal, false, {}},
        {"1s 2o / 3x .", {1, 1}, "0s 2o / 3 .", CubeSpecialType::Normal, false, {}},
        {"1i", kNoCell, "1i", CubeSpecialType::Normal, false, {}},
    };
    for (const auto& c : cases) {
        // A drawn stone has the number 0 whatever its digit, and the kind drawn with "x" has no
        // sign in described. "1s" therefore comes back as "0s" and "3x" as "3", although the
        // hammer changed nothing.
        BoardGrid grid = pictured(c.board);
        const HammerBlow blow = strike(grid, c.cell);
        const std::string what = fmt::format("{} at {}", c.board, cellText(c.cell));
        EXPECT_EQ(described(grid), c.after) << what;
        EXPECT_EQ(std::tuple(blow.broken, blow.cardLeft, blow.unglued), std::tuple(c.broken, c.cardLeft, c.unglued))
            << what;
    }
}

TEST(Moves, TheHammerTakesDownTheWallItStrikesAndNoOther) {
    const struct {
        // The board has a wall between 01 and 02 and one between 02 and 12. The last case strikes
        // an edge with no wall, and both must stay.
        BoardInfo wall;
        const char* after;
    } cases[] = {
        {{0, 1, 0, 2}, "1 . 2 / 3 . 4~"},
        {{0, 2, 1, 2}, "1 . 2[ / 3 . 4"},
        {{0, 0, 0, 1}, "1 . 2[ / 3 . 4~"},
    };
    for (const auto& [wall, after] : cases) {
        BoardGrid grid = pictured("1 . 2[ / 3 . 4~");
        strikeWall(grid, wall);
        EXPECT_EQ(described(grid), after)
            << cellText({wall.row1, wall.col1}) << "|" << cellText({wall.row2, wall.col2});
    }
    // Two walls on one edge take two blows.
    BoardGrid grid = pictured("1 2[");
    // The picture looks the same with one wall or two on this edge, so the text changes only after
    // the second blow.
    grid.addWall({0, 0, 0, 1});
    strikeWall(grid, {0, 0, 0, 1});
    EXPECT_EQ(described(grid), "1 2[");
    strikeWall(grid, {0, 0, 0, 1});
    EXPECT_EQ(described(grid), "1 2");
}

TEST(Moves, VinesCreepOnEveryThirdMergeOfARound) {
    std::vector<int> steps;
    // The count of merges runs on from round to round. With 10 at the start of this one, 10, 11
    // and 12 are its first three merges, so the first step falls on 12.
    for (int merges = 10; merges < 19; ++merges) {
        if (isVineStep(mergeOfRound(merges, 10))) steps.push_back(merges);
    }
    EXPECT_EQ(steps, (std::vector{12, 15, 18}));
}

}  // namespace
