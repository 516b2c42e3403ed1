// What the board becomes at a word from outside play, rather than by a move: every obstacle cleared at once, a saved
// card's kind and prize, an empty board, and the tester's shortcuts. Those that take cards off answer which, for the
// screen to show.
#pragma once

#include <vector>

#include "game/board/rules/BoardGrid.h"

namespace board_rules {

// A card that had an obstacle, which is gone.
struct ClearedCard {
    IntVec2 cell;
    CubeSpecialType was = CubeSpecialType::Normal;
    // A box stack or a stone, which no match could ever take, leaves with its obstacle.
    bool left = false;
};

// Every card becomes ordinary, without glue, and every wall comes down. A card keeps its number. Row by row from the
// top-left.
std::vector<ClearedCard> clearObstacles(BoardGrid& grid);

// The card on the cell takes a saved kind, with the glue that goes with it and, on a box stack, its layers.
void restoreKind(BoardGrid& grid, IntVec2 cell, CubeSpecialType type, int layers);

// The card on the cell carries the prize.
void givePrize(BoardGrid& grid, IntVec2 cell, CubeType prize);

// Every card takes the number.
void renumber(BoardGrid& grid, int number);

// Row by row from the top-left, the first `count` cards take the number and the others leave. Answers those that left.
std::vector<IntVec2> keepFirst(BoardGrid& grid, int count, int number);

// No card is left; the walls stay. Answers the cells that were filled, row by row.
std::vector<IntVec2> removeCards(BoardGrid& grid);

}  // namespace board_rules
