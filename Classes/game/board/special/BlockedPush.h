// How what a dragged card pushes against, and cannot move, answers: an obstacle plays its trigger, a wall shakes with
// a click, and while a kind of special card is still being taught a line above the board explains it.
#pragma once

#include "game/board/GameMapLayer.h"

class WallPicture;

class GameMapLayer::BlockedPush {
public:
    explicit BlockedPush(GameMapLayer& board) : board(board) {}

    // `position` is where the dragged card now stands, `chain` the run that goes along and `range` its reach.
    void checkShowShakeAni(NumberCube* cube, Vec2 position, CubeMoveDirection direction, const Cubes& chain,
                           const CubeMovePosRect& range);
    void showDebuffTips(NewGameTableType kind);

private:
    WallPicture* wallPushedAgainst(IntVec2 home, Vec2 position, CubeMoveDirection direction) const;

    GameMapLayer& board;
    NineSlice* debuffTipsBox = nullptr;
};
