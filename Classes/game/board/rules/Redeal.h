// The revive's new deal: the cards on the board go to random cells, twins in pairs, until the deal is fair. The game
// deals from its own chance, so that the same chance deals the same board.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/board/rules/Moves.h"

namespace board_rules {

// How many tries a re-deal makes before it keeps the last one, fair or not.
constexpr int kMostRedeals = 201;

struct Redeal {
    // One for each card: from the cell it left to the cell it was dealt, in the order of the cells it left.
    std::vector<CellMove> moves;
    bool fair = false;
};

// Some card has a move, and no card's first move ends in a choice of partners.
bool isFairDeal(const BoardGrid& grid);

// One try. Each card keeps everything but its cell; any cell may take it, also one that was empty.
Redeal redealOnce(BoardGrid& grid, engine::Random& chance);

// Tries until a deal is fair, at most kMostRedeals times.
Redeal redeal(BoardGrid& grid, engine::Random& chance);

}  // namespace board_rules
