// Which cards match, in place or after one slide, and whether any move is left. Nothing here changes the board.
#pragma once

#include <vector>

#include "game/board/rules/BoardGrid.h"

namespace board_rules {

// What a card of this number and type would see from a cell: at most one partner each to the left, right, above and
// below. A blocked cell ends the view; in special-card play the passed cells count as empty.
std::vector<IntVec2> partnersFrom(const BoardGrid& grid, IntVec2 cell, int number, CubeSpecialType type,
                                  const CellSet& blocked = {}, const CellSet& passed = {});

std::vector<IntVec2> partnersInPlace(const BoardGrid& grid, IntVec2 cell);

// The partners of the card on `from` once it has slid to `to`, which must be within its reach. Cards that move with
// it are never its partners.
std::vector<IntVec2> partnersAfterSlide(const BoardGrid& grid, IntVec2 from, IntVec2 to);

// Whether the card can be matched in place or after one slide. Appends the cells to play it on (its own for a match in
// place) and the partners that the slides find; stops at the first unless `findAll`.
bool canMerge(const BoardGrid& grid, IntVec2 cell, std::vector<IntVec2>& targets, std::vector<IntVec2>& partnerCells,
              bool findAll);

// False only on a board that is stuck: a cleared one is not.
bool hasMoveLeft(const BoardGrid& grid);

// Pairs that can be matched and share no card, counted up to `maxCount` when that is positive.
int countDisjointPairs(const BoardGrid& grid, int maxCount);

}  // namespace board_rules
