// What the rules say of the board as it stands, in the board's own cards and cells: whom a card can be matched with,
// how far a run of cards can slide, and whether any move is left. It reads the board's value, its cards and its
// geometry, and changes nothing.
#pragma once

#include "game/board/BoardGeometry.h"
#include "game/board/CardGrid.h"
#include "game/board/DragState.h"
#include "game/board/rules/BoardGrid.h"

using Cubes = std::vector<NumberCube*>;
using Cells = std::vector<IntVec2>;

// The rules in force: the game model's switches, which a restored game may set after the board was made. The board
// reads them nowhere else.
BoardMode rulesInForce();
// The value under the rules in force, for the rules to change.
BoardGrid& underRulesInForce(BoardGrid& value);

// The kind that the value holds of the card on the cell; Normal for an empty cell.
inline CubeSpecialType kindAt(const BoardGrid& value, IntVec2 cell) {
    return value.at(cell) ? value.at(cell)->type : CubeSpecialType::Normal;
}

class BoardQueries {
public:
    // Nothing of the three is read here: the board hands them in before it has built them.
    BoardQueries(const BoardGrid& value, const CardGrid& cards, const BoardGeometry& geometry)
        : m_value(value), m_cards(cards), m_geometry(geometry) {}

    // The value as the rules in force now see it.
    BoardGrid snapshot() const;
    Cubes getAllCanMergeCubes(int row, int col, int number, const Cells& blockCells, const Cubes& passCubes,
                              CubeSpecialType type) const;
    Cubes getAllMoveDirectionCubes(NumberCube* cube, CubeMoveDirection direction, Cubes& visited) const;
    Cubes getAllMoveDirectionCubes(NumberCube* cube, CubeMoveDirection direction) const;
    Cubes getAllLinkCubes(NumberCube* cube) const;
    Cubes getAllLinkCubesNewPlay(NumberCube* cube) const { return getAllLinkCubes(cube); }
    CubeMovePosRect getCubeMoveRect(NumberCube* cube, bool ignoreSpecial, const Cubes& movers) const;
    CubeMoveRowColRect getCubeMoveRowColRect(NumberCube* cube, const Cubes& movers) const;
    Cells getCubeMoveRcs(NumberCube* cube) const;
    bool canCubeMerge(IntVec2 cell, Cells& targets, Cells& partnerCells, bool findAll) const;
    // False only on a board that is stuck: a cleared one is not.
    bool isMapCanMerge() const;
    int getMapCanMergeCount(int maxCount) const;

private:
    const BoardGrid& m_value;
    const CardGrid& m_cards;
    const BoardGeometry& m_geometry;
};
