// How what a dragged card pushes against, and cannot move, answers: an obstacle plays its trigger, a wall shakes with
// a click, and while a kind of special card is still being taught a line above the board explains it. It may play the
// cards' and walls' reactions and keeps its line on the grid node; it reads the value's walls, the cards, the rules'
// reach and the geometry.
#pragma once

#include "game/board/BoardGeometry.h"
#include "game/board/CardGrid.h"
#include "game/board/DragState.h"
#include "game/board/Queries.h"
#include "game/board/special/WallPictures.h"
#include "game/model/GameTypes.h"

class WallPicture;

class BlockedPush {
public:
    // What it works on.
    struct Field {
        const BoardGrid& value;
        const CardGrid& cards;
        const BoardQueries& queries;
        const BoardGeometry& geometry;
        const WallPictures& walls;
        // The board's node, whose scale the line undoes, and the grid node that the line stands on.
        const Node& board;
        Node& grid;
    };

    explicit BlockedPush(const Field& field) : field(field) {}

    // `position` is where the dragged card now stands, `chain` the run that goes along and `range` its reach.
    void checkShowShakeAni(NumberCube* cube, Vec2 position, CubeMoveDirection direction, const Cubes& chain,
                           const CubeMovePosRect& range);
    void showDebuffTips(NewGameTableType kind);

private:
    WallPicture* wallPushedAgainst(IntVec2 home, Vec2 position, CubeMoveDirection direction) const;

    Field field;
    NineSlice* debuffTipsBox = nullptr;
};
