// A board as the rules see it: cards, glue and walls on a grid, with nothing to draw. Cheap to build and to copy.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "game/board/rules/BoardTypes.h"

constexpr int kMaxRows = 12;
constexpr int kMaxCols = 10;

// A set of cells. Cells beyond the largest board are never members.
class CellSet {
public:
    CellSet() = default;
    CellSet(std::initializer_list<IntVec2> cells) : CellSet(std::span(cells.begin(), cells.size())) {}
    explicit CellSet(std::span<const IntVec2> cells) {
        for (IntVec2 cell : cells) insert(cell);
    }

    bool contains(IntVec2 cell) const { return fits(cell) && m_bits[indexOf(cell)]; }
    void insert(IntVec2 cell) { put(cell, true); }
    void erase(IntVec2 cell) { put(cell, false); }
    bool empty() const { return m_bits.none(); }

private:
    static bool fits(IntVec2 cell) { return unsigned(cell.row) < kMaxRows && unsigned(cell.col) < kMaxCols; }
    static size_t indexOf(IntVec2 cell) { return size_t(cell.row * kMaxCols + cell.col); }
    void put(IntVec2 cell, bool member) {
        if (fits(cell)) m_bits[indexOf(cell)] = member;
    }

    std::bitset<kMaxRows * kMaxCols> m_bits;
};

struct GridCard {
    int number = 0;
    CubeSpecialType type = CubeSpecialType::Normal;
    uint8_t layers = 0;  // of a box stack
    uint8_t glueSides = 0;
    CubeType prize = CubeType::None;

    bool hasGlue(CubeGlueDirection side) const { return glueSides & (1 << int(side)); }
    void addGlue(CubeGlueDirection side) { glueSides |= uint8_t(1 << int(side)); }
    void removeGlue(CubeGlueDirection side) { glueSides &= uint8_t(~(1 << int(side))); }
    // A firework carries its own number, and a stone none.
    void setType(CubeSpecialType kind) {
        type = kind;
        if (kind == CubeSpecialType::Firework) number = kFireworkNumber;
        if (kind == CubeSpecialType::Stone) number = 0;
    }
};

// Which rules are in force; the game model has a switch for each.
struct BoardMode {
    bool special = false;
    bool autoMerge = false;
    bool wallBlocksSight = false;
    bool matchBreaksWall = true;

    bool isValidNumber(int number) const { return number > 0 && (special || autoMerge || number <= kMaxCardNumber); }
};

class BoardGrid {
public:
    // An empty board, at most kMaxRows by kMaxCols.
    BoardGrid(int rows, int cols, BoardMode mode = {});

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    const BoardMode& mode() const { return m_mode; }
    void setMode(const BoardMode& mode) { m_mode = mode; }
    bool contains(IntVec2 cell) const {
        return unsigned(cell.row) < unsigned(m_rows) && unsigned(cell.col) < unsigned(m_cols);
    }

    // Null for an empty cell and off the board.
    const GridCard* at(IntVec2 cell) const { return contains(cell) && slot(cell).filled ? &slot(cell).card : nullptr; }
    GridCard* at(IntVec2 cell) { return contains(cell) && slot(cell).filled ? &slot(cell).card : nullptr; }
    // The cells that hold a card, row by row from the top-left.
    std::vector<IntVec2> filledCells() const;
    void put(IntVec2 cell, GridCard card);
    void remove(IntVec2 cell);
    // What a level table's cell kind does to the card on the cell: a wall beside it, or a special kind.
    void applyKind(IntVec2 cell, int kind);

    // In the order they were put up. One on the board's rim stops nothing but is a wall all the same.
    const std::vector<BoardInfo>& walls() const { return m_walls; }
    void addWall(BoardInfo wall);
    // Takes down one such wall; its edge stays walled while another stands on it.
    void removeWall(BoardInfo wall);
    // Takes down every wall on that side of the cell.
    void removeWall(IntVec2 cell, CubeMoveDirection side);
    void clearWalls();
    bool hasWall(IntVec2 cell, CubeMoveDirection side) const;

    // Whether the card on the cell moves as one with its neighbour on that side. Glue on either of the two is enough.
    bool isGlued(IntVec2 cell, CubeGlueDirection side) const;

    // No card is left or, in special-card play, nothing but debris.
    bool isCleared() const;

private:
    struct Slot {
        GridCard card;
        bool filled = false;
    };

    const Slot& slot(IntVec2 cell) const { return m_slots[size_t(cell.row * kMaxCols + cell.col)]; }
    Slot& slot(IntVec2 cell) { return m_slots[size_t(cell.row * kMaxCols + cell.col)]; }

    int m_rows;
    int m_cols;
    BoardMode m_mode;
    std::array<Slot, kMaxRows * kMaxCols> m_slots{};
    std::vector<BoardInfo> m_walls;
    CellSet m_wallsRightOf;
    CellSet m_wallsBelow;
};
