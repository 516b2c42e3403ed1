// Whether a board's cards and walls show what its value holds. The board's tests and the driver both ask it.
#pragma once

#include <optional>
#include <string>
#include <vector>

class GameMapLayer;

// Nothing while the board is on its way: while the scene changes, while it runs or waits to run an animation of its
// own, while a card is held and while a deal's cards wait for their entrance. Otherwise every place where the cards and
// the walls show other than the value holds, one line each, none when they agree; a card stands within a pixel of its
// cell's centre, except while a revive's cards wait to fly to their new cells; a card or a wall in motion or breaking
// is left out.
std::optional<std::vector<std::string>> differencesFromValue(const GameMapLayer& board);
