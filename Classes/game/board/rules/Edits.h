// What the board becomes at a word from outside play, rather than by a move: every obstacle cleared at once, a card put
// down, an empty board, and the tester's shortcuts. Those that take cards off answer which, for the screen to show.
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

// An ordinary card with the number takes the cell, in place of whatever stood there.
void placeCard(BoardGrid& grid, IntVec2 cell, int number);

// Every card takes the number.
void renumber(BoardGrid& grid, int number);

// Row by row from the top-left, the first `count` cards take the number and the others leave. Answers those that left.
std::vector<IntVec2> keepFirst(BoardGrid& grid, int count, int number);

// No card is left; the walls stay. Answers the cells that were filled, row by row.
std::vector<IntVec2> removeCards(BoardGrid& grid);

}  // namespace board_rules
