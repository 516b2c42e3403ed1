// The hammer's blows: on a wall, which crumbles, and on a card, whose obstacle breaks. Each takes a count of the input
// lock while the game scene's hammer comes down. Only the board's own files make one.
#pragma once

#include "game/board/GameMapLayer.h"

class GameMapLayer::Hammer {
public:
    explicit Hammer(GameMapLayer& board) : board(board) {}

    void strikeWall(size_t index) const;
    // The cell may be empty or kNoCell; a card that the hammer cannot break waits for another target.
    void strikeCell(IntVec2 cell) const;

private:
    void breakObstacle(NumberCube* cube) const;

    GameMapLayer& board;
};
