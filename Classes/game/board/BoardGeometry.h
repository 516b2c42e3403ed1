// Where the cells of the board lie, in the space of its grid node (origin bottom-left, y up). Row 0 is the top row,
// column 0 the left one.
#pragma once

#include "Prelude.h"
#include "game/board/rules/BoardTypes.h"

class NumberCube;

struct BoardGeometry {
    // Among the children of the grid node. A card adds the index of its cell to kCardZ.
    static constexpr int kCardZ = 200, kAboveCardsZ = 400, kEffectZ = 600;

    int rows = 0, cols = 0;
    Size cellSize;
    // The board's own size, and that of its grid node: the board's width, and the height of the rows.
    Size mapSize, gridSize;
    // Margins of the grid within the board.
    float preX = 0, preY = 0;

    bool contains(IntVec2 cell) const { return cell.row >= 0 && cell.row < rows && cell.col >= 0 && cell.col < cols; }
    Vec2 cellCentre(IntVec2 cell) const;
    // kNoCell outside the grid. A border belongs to the upper or left cell.
    IntVec2 cellAt(Vec2 point) const;
    // Row by row from the top-left.
    int cellIndex(IntVec2 cell) const { return cell.row * cols + cell.col; }
};

// Where a card of the board rests: the centre of its cell, at the z-order of its cell among the grid node's children.
Vec2 homeOf(const BoardGeometry& at, const NumberCube* cube);
void restoreZ(const BoardGeometry& at, NumberCube* cube);

// The scale at which something on the board keeps its size on screen, whatever the board's own scale.
inline float counterScaleOf(const Node& board) { return board.getScale() > 0 ? 1 / board.getScale() : 1; }
