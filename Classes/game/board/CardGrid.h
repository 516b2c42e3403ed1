// The cards that show the board's value, one on each filled cell. Entering a card or taking one off changes the
// value with it; a card that a slide has moved is placed where the value has it already. Each card knows its cell.
#pragma once

#include "game/board/NumberCube.h"
#include "game/board/rules/BoardGrid.h"

class CardGrid {
public:
    explicit CardGrid(BoardGrid& value) : m_value(value) {}

    // No card on any cell.
    void reset(int rows, int cols);
    // Null for an empty cell and off the grid.
    NumberCube* at(IntVec2 cell) const { return fits(cell) ? m_cards[cell.row][cell.col].get() : nullptr; }
    // The cards on those cells, without the empty ones.
    std::vector<NumberCube*> onCells(const std::vector<IntVec2>& cells) const;
    // Row by row from the top-left; `withEmpty` puts in a null for each empty cell.
    std::vector<NumberCube*> all(bool withEmpty = false) const;

    // Enters the card in the grid and the value, and tells it its cell; its node stays where it is.
    void put(NumberCube* cube, IntVec2 cell, const GridCard& card);
    // The same for a card that the value has there already.
    void place(NumberCube* cube, IntVec2 cell);
    // Off the grid alone, for a card that the value has moved already.
    Ref<NumberCube> lift(IntVec2 cell) { return std::exchange(m_cards[cell.row][cell.col], nullptr); }
    // Of both the card and the value.
    void empty(IntVec2 cell);

private:
    bool fits(IntVec2 cell) const { return cell.row >= 0 && cell.row < m_rows && cell.col >= 0 && cell.col < m_cols; }

    BoardGrid& m_value;
    int m_rows = 0, m_cols = 0;
    std::vector<std::vector<Ref<NumberCube>>> m_cards;
};
