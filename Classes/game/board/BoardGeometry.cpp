/*
 * Converts between cells and points of the grid node, turning rows that count downwards into a y
 * that grows upwards.
 */
#include "game/board/BoardGeometry.h"

#include "game/board/NumberCube.h"

Vec2 BoardGeometry::cellCentre(IntVec2 cell) const {
    return {preX + (cell.col + 0.5f) * cellSize.width, gridSize.height - (cell.row + 0.5f) * cellSize.height - preY};
}

IntVec2 BoardGeometry::cellAt(Vec2 point) const {
    const float across = (point.x - preX) / cellSize.width;
    const float down = (gridSize.height - preY - point.y) / cellSize.height;
    // Written as a negation so that NaN, which a cell size of 0 can give, also yields kNoCell.
    if (!(across >= 0 && across <= cols && down >= 0 && down <= rows)) return kNoCell;
    // 2.3 cells across gives column 2, exactly 2 gives column 1, and 0 is raised from -1 to 0.
    const auto index = [](float cells) { return std::max(static_cast<int>(std::ceil(cells)) - 1, 0); };
    return {index(down), index(across)};
}

Vec2 homeOf(const BoardGeometry& at, const NumberCube* cube) { return at.cellCentre(cube->getCell()); }

void restoreZ(const BoardGeometry& at, NumberCube* cube) {
    cube->setZ(BoardGeometry::kCardZ + at.cellIndex(cube->getCell()));
}
