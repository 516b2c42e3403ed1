// What a drag in progress has settled on: the axis and direction it follows, the cards that go along and how far the
// dragged card may go. Positions are in the space of the board's grid node.
#pragma once

#include <map>

#include "Prelude.h"
#include "game/board/rules/BoardTypes.h"

class NumberCube;

// Where the centre of a dragged card may go.
struct CubeMovePosRect {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    // The edge that a card sliding that way comes up against.
    float& bound(CubeMoveDirection direction) {
        using enum CubeMoveDirection;
        return direction == Up ? maxY : direction == Right ? maxX : direction == Down ? minY : minX;
    }
    float bound(CubeMoveDirection direction) const { return CubeMovePosRect(*this).bound(direction); }
};

enum class MoveAxis { None, Horizontal, Vertical };

struct DragState {
    std::vector<NumberCube*> linkCubes;
    CubeMovePosRect moveRect;
    MoveAxis moveAxis = MoveAxis::None;
    // Among special cards, each direction has a run and a range of its own.
    CubeMoveDirection moveDirection = CubeMoveDirection::None;
    std::map<CubeMoveDirection, std::vector<NumberCube*>> directionLinkCubes;
    std::map<CubeMoveDirection, CubeMovePosRect> directionMoveRects;
    bool isCubeMoved = false;
    // How far the last drag took its card, in cells; 0 after a tap.
    int movedCells = 0;

    // The card's centre follows the finger itself, wherever on the card that first came down.
    Vec2 target(Vec2 home, Vec2 finger) const;
};
