// What a drag in progress has settled on: the axis and direction it follows, the cards that go along and how far the
// dragged card may go. Positions are in the space of the board's grid node.
#pragma once

#include <map>

#include "Prelude.h"
#include "game/board/BoardGeometry.h"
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

bool isUpright(Vec2 travel);
// The way that a movement mostly goes.
CubeMoveDirection directionOf(Vec2 travel);

struct DragState {
    // Positions closer than this count as one.
    static constexpr float kSame = 0.1f;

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
    // Settles the axis and, among special cards, the direction with its run and range. Answers the run that a change
    // of direction leaves behind, which the caller sends home.
    std::vector<NumberCube*> chooseCourse(const BoardGeometry& at, const NumberCube* dragged, Vec2 start, Vec2 finger);
    // The dragged card stands at `target` and its run goes along, each above the cell that it is over.
    void placeRun(const BoardGeometry& at, NumberCube* dragged, Vec2 target) const;
    // Where a card of the run, in `cell`, stands while the dragged card, at home at `homePos` in `draggedCell`,
    // stands at `newPos`.
    Vec2 getLinkCubeNewPos(const BoardGeometry& at, Vec2 newPos, Vec2 homePos, IntVec2 draggedCell, IntVec2 cell) const;
};
