// What a dragged card pushes, and how far it all can slide. Nothing here changes the board.
#pragma once

#include <vector>

#include "game/board/rules/BoardGrid.h"

namespace board_rules {

// The card itself, the unbroken line ahead of it, and whatever is glued to any of them with the lines ahead of those.
// Cells in `visited` are passed over, and those found are added to it.
std::vector<IntVec2> movingRun(const BoardGrid& grid, IntVec2 cell, CubeMoveDirection direction, CellSet& visited);
std::vector<IntVec2> movingRun(const BoardGrid& grid, IntVec2 cell, CubeMoveDirection direction);

// The unbroken lines of cards left of, right of, above and below a card, nearest first.
std::vector<IntVec2> linkedCells(const BoardGrid& grid, IntVec2 cell);

// How far one card and the line ahead of it can go, whatever it is glued to. `movers` move along and so make room.
// With `ignoreSpecial`, walls and anchored cards hold nothing up.
CubeMoveRowColRect moveRect(const BoardGrid& grid, IntVec2 cell, bool ignoreSpecial = false,
                            const CellSet& movers = {});

// The cells that a card could reach if there were no walls and no glue: left, right, up, down, nearest first.
std::vector<IntVec2> reachableCells(const BoardGrid& grid, IntVec2 cell);

// How many cells the card's whole moving run can go: the least that any card of it allows.
int runReach(const BoardGrid& grid, IntVec2 cell, CubeMoveDirection direction);

// How many cells the search for a move slides a card. Never more than a drag can.
int slideReach(const BoardGrid& grid, IntVec2 cell, CubeMoveDirection direction);

}  // namespace board_rules
