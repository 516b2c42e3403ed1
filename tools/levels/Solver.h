// Finds a way to clear a board, and measures how forgiving the board is.
#pragma once

#include <optional>
#include <vector>

#include "Game.h"

namespace levels {

// Moves that clear the board when the vines creep as `vineSeed` has them; none when the search gives up.
std::optional<std::vector<Move>> solve(const BoardGrid& grid, uint32_t vineSeed);

// How many of so many games of uniformly random legal play clear the board.
int countClears(const BoardGrid& grid, int games, engine::Random& dice);

}  // namespace levels
