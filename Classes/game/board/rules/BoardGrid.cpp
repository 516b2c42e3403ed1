/*
 * Stores the rules' board as a fixed array of slots, and its walls twice: in a list that keeps
 * their order and in two sets of edges for quick lookup. A wall is filed under the cell to its
 * left or above it, so a question about a left or upper side is passed to the neighbour. Whatever
 * changes the walls has to keep the list and the sets in step.
 */
#include "game/board/rules/BoardGrid.h"

#include <algorithm>

// Clamped because slot() indexes a fixed array without a check: 20 rows by 8 columns becomes 12 by
// 8.
BoardGrid::BoardGrid(int rows, int cols, BoardMode mode)
    : m_rows(std::clamp(rows, 0, kMaxRows)), m_cols(std::clamp(cols, 0, kMaxCols)), m_mode(mode) {}

void BoardGrid::applyKind(IntVec2 cell, int kind) {
    if (!at(cell)) return;
    // In column 0 this wall starts at column -1. It joins the list, but the edge set ignores such
    // a cell, so it blocks nothing.
    if (kind == kCellKindWallLeft) return addWall({cell.row, cell.col - 1, cell.row, cell.col});
    if (kind == kCellKindWallTop) return addWall({cell.row - 1, cell.col, cell.row, cell.col});
    if (kind <= int(CubeSpecialType::Normal)) return;

    GridCard& card = slot(cell).card;
    // The number is cast as it is, so it must be a value of CubeSpecialType.
    card.setType(CubeSpecialType(kind));
    if (const auto side = glueSideOf(card.type); side != CubeGlueDirection::None) card.addGlue(side);
    if (card.type == CubeSpecialType::BoxStack) card.layers = kBoxStackLayers;
}

std::vector<IntVec2> BoardGrid::filledCells() const {
    std::vector<IntVec2> cells;
    for (int row = 0; row < m_rows; ++row) {
        for (int col = 0; col < m_cols; ++col) {
            if (slot({row, col}).filled) cells.push_back({row, col});
        }
    }
    return cells;
}

void BoardGrid::put(IntVec2 cell, GridCard card) {
    if (contains(cell)) slot(cell) = {card, true};
}

void BoardGrid::remove(IntVec2 cell) {
    // The old card's data stays in the slot, but at() answers null until put() overwrites it.
    if (contains(cell)) slot(cell).filled = false;
}

void BoardGrid::addWall(BoardInfo wall) {
    m_walls.push_back(wall);
    (wall.isHorizontal() ? m_wallsBelow : m_wallsRightOf).insert({wall.row1, wall.col1});
}

void BoardGrid::removeWall(BoardInfo wall) {
    const auto standing = std::ranges::find(m_walls, wall);
    if (standing == m_walls.end()) return;
    m_walls.erase(standing);
    if (std::ranges::count(m_walls, wall) == 0) {
        (wall.isHorizontal() ? m_wallsBelow : m_wallsRightOf).erase({wall.row1, wall.col1});
    }
}

void BoardGrid::removeWall(IntVec2 cell, CubeMoveDirection side) {
    using enum CubeMoveDirection;
    if (side == None) return;
    // The left side of (2, 3) is the right side of (2, 2), under which that edge is filed.
    if (side == Up || side == Left) return removeWall(stepped(cell, side), opposite(side));
    const IntVec2 beyond = stepped(cell, side);
    std::erase(m_walls, BoardInfo{cell.row, cell.col, beyond.row, beyond.col});
    (side == Right ? m_wallsRightOf : m_wallsBelow).erase(cell);
}

void BoardGrid::clearWalls() {
    m_walls.clear();
    m_wallsRightOf = {};
    m_wallsBelow = {};
}

bool BoardGrid::hasWall(IntVec2 cell, CubeMoveDirection side) const {
    switch (side) {
        case CubeMoveDirection::Right: return m_wallsRightOf.contains(cell);
        case CubeMoveDirection::Down: return m_wallsBelow.contains(cell);
        case CubeMoveDirection::None: return false;
        // Up and Left become Down and Right of the neighbour, so this recurses only once.
        default: return hasWall(stepped(cell, side), opposite(side));
    }
}

bool BoardGrid::isGlued(IntVec2 cell, CubeGlueDirection side) const {
    const GridCard* card = at(cell);
    const GridCard* neighbour = at(stepped(cell, side));
    // Glue that faces an empty cell or the rim joins nothing, as both cards must be there.
    return card && neighbour && (card->hasGlue(side) || neighbour->hasGlue(opposite(side)));
}

bool BoardGrid::isCleared() const {
    // Unfilled slots pass, so the part of the array beyond a smaller board does no harm.
    return std::ranges::all_of(
        m_slots, [this](const Slot& s) { return !s.filled || (m_mode.special && isDebris(s.card.type)); });
}
