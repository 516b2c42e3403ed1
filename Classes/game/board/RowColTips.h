// The markers that light the row and the column of the cell under a dragged card. They stand on the board's grid
// node, and are made on first use.
#pragma once

#include "Prelude.h"
#include "game/board/BoardGeometry.h"

class RowColTips {
public:
    void showMoveRowColTips(Node* grid, const BoardGeometry& at, IntVec2 cell);
    void hideMoveRowColTips();

private:
    std::vector<Sprite*> rowColTips;
};
