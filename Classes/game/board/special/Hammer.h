// The hammer's blows: on a wall, which crumbles, and on a card, whose obstacle breaks. Each takes a count of the input
// lock while the game scene's hammer comes down. It may strike the value and the card of its cell, queue its blow and
// play on the grid node, and asks `Board` to end the selection, undo glue and take the wall's picture.
#pragma once

#include "game/board/AnimationQueue.h"
#include "game/board/Queries.h"
#include "game/board/special/SpecialMerge.h"

class Hammer {
public:
    // What the blows ask of the rest of the board, and all that they ask.
    struct Board : GlueAndWalls {
        std::function<void()> clearMapSelect;
    };

    // What they work on: the value and its cards, where the cells lie, the queue that holds off touches until the
    // blow, the board's node, which waits for it, and the grid node.
    struct Field {
        BoardGrid& value;
        CardGrid& cards;
        const BoardGeometry& geometry;
        AnimationQueue& animations;
        Node& board;
        Node& grid;
    };

    Hammer(const Field& field, Board board) : field(field), board(std::move(board)) {}

    void strikeWall(const BoardInfo& wall) const;
    // The cell may be empty or kNoCell; a card that the hammer cannot break waits for another target.
    void strikeCell(IntVec2 cell) const;

private:
    void breakObstacle(NumberCube* cube) const;

    Field field;
    Board board;
};
