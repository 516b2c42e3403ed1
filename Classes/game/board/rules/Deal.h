// What stands on the board when it begins: the cards of a level table. The game and the level tool deal by it.
#pragma once

#include <span>

#include "engine/core/Random.h"
#include "game/board/rules/BoardGrid.h"

namespace board_rules {

// A number for each cell, row by row from the top-left, and in special-card play a cell kind for each.
struct LevelTable {
    std::span<const int> numbers;
    std::span<const int> kinds;
};

// The board loses every card and takes the table's. A number outside 1..30 leaves its cell empty, and the cell's kind
// is lost with it; a cell past the end of the numbers takes a number 1..9 from `chance`, which is drawn for every cell
// whatever the table holds. In special-card play the walls are the table's; otherwise those standing stay.
void deal(BoardGrid& grid, const LevelTable& table, engine::Random& chance);

}  // namespace board_rules
