/*
 * Turns questions about cards into questions about cells and back. Each query hands board_rules a
 * fresh copy of the value, stamped with the model's current mode, and maps the resulting cells to
 * cards through the card grid. The board's own value gets its mode only through underRulesInForce.
 */
#include "game/board/Queries.h"
#include "game/board/GameMapLayer.h"
#include "game/board/rules/MatchRule.h"
#include "game/board/rules/SlideReach.h"
#include "game/model/CurrentGame.h"

namespace {

CellSet cellsOf(const Cubes& cubes) {
    CellSet cells;
    for (const NumberCube* cube : cubes) cells.insert(cube->getCell());
    return cells;
}

// Lets a query pass a null card on to the rules as kNoCell instead of dereferencing it.
IntVec2 cellOf(const NumberCube* cube) { return cube ? cube->getCell() : kNoCell; }

}  // namespace

BoardMode rulesInForce() { return model().getBoardMode(); }

// Returns the same object, not a copy, so that a rule called on the result changes the board
// itself.
BoardGrid& underRulesInForce(BoardGrid& value) {
    value.setMode(rulesInForce());
    return value;
}

// The value is const here, so the mode goes onto a copy; that costs one grid copy per query.
BoardGrid BoardQueries::snapshot() const {
    BoardGrid grid = m_value;
    grid.setMode(rulesInForce());
    return grid;
}

Cubes BoardQueries::getAllCanMergeCubes(int row, int col, int number, const Cells& blockCells, const Cubes& passCubes,
                                        CubeSpecialType type) const {
    return m_cards.onCells(
        board_rules::partnersFrom(snapshot(), {row, col}, number, type, CellSet(blockCells), cellsOf(passCubes)));
}

// `visited` works both ways: its cells are given to the search, and the run found is appended, so
// successive calls accumulate.
Cubes BoardQueries::getAllMoveDirectionCubes(NumberCube* cube, CubeMoveDirection direction, Cubes& visited) const {
    CellSet seen = cellsOf(visited);
    Cubes run = m_cards.onCells(board_rules::movingRun(snapshot(), cellOf(cube), direction, seen));
    visited.insert(visited.end(), run.begin(), run.end());
    return run;
}

Cubes BoardQueries::getAllMoveDirectionCubes(NumberCube* cube, CubeMoveDirection direction) const {
    Cubes visited;
    return getAllMoveDirectionCubes(cube, direction, visited);
}

Cubes BoardQueries::getAllLinkCubes(NumberCube* cube) const {
    return m_cards.onCells(board_rules::linkedCells(snapshot(), cellOf(cube)));
}

CubeMovePosRect BoardQueries::getCubeMoveRect(NumberCube* cube, bool ignoreSpecial, const Cubes& movers) const {
    if (!cube) return {};
    const auto range = board_rules::moveRect(snapshot(), cube->getCell(), ignoreSpecial, cellsOf(movers));
    // Rows count downwards while y grows upwards, so the largest row gives the lowest y: for rows
    // 2 to 5, low.y comes from row 5 and high.y from row 2.
    const Vec2 low = m_geometry.cellCentre({range.maxRow, range.minCol}),
               high = m_geometry.cellCentre({range.minRow, range.maxCol});
    return {low.x, high.x, low.y, high.y};
}

CubeMoveRowColRect BoardQueries::getCubeMoveRowColRect(NumberCube* cube, const Cubes& movers) const {
    return board_rules::moveRect(snapshot(), cellOf(cube), false, cellsOf(movers));
}

Cells BoardQueries::getCubeMoveRcs(NumberCube* cube) const {
    return board_rules::reachableCells(snapshot(), cellOf(cube));
}

bool BoardQueries::canCubeMerge(IntVec2 cell, Cells& targets, Cells& partnerCells, bool findAll) const {
    return board_rules::canMerge(snapshot(), cell, targets, partnerCells, findAll);
}

bool BoardQueries::isMapCanMerge() const { return board_rules::hasMoveLeft(snapshot()); }

int BoardQueries::getMapCanMergeCount(int maxCount) const {
    return board_rules::countDisjointPairs(snapshot(), maxCount);
}

bool GameMapLayer::checkMapEmpty() const { return snapshot().isCleared(); }
