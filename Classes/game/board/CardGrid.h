// The cards that show the board's value, one on each filled cell. It only shows: the rules change the value first,
// and the board then places, moves and takes off the cards to match. Each card knows its cell.
#pragma once

#include "game/board/NumberCube.h"

class CardGrid {
public:
    // No card on any cell.
    void reset(int rows, int cols);
    // Null for an empty cell and off the grid.
    NumberCube* at(IntVec2 cell) const { return fits(cell) ? m_cards[cell.row][cell.col].get() : nullptr; }
    // The cards on those cells, without the empty ones.
    std::vector<NumberCube*> onCells(const std::vector<IntVec2>& cells) const;
    // Row by row from the top-left; `withEmpty` puts in a null for each empty cell.
    std::vector<NumberCube*> all(bool withEmpty = false) const;

    // Enters the card on the cell, and tells it its cell; its node stays where it is.
    void place(NumberCube* cube, IntVec2 cell);
    // Takes the card off the cell, if there is one; its node stays where it is.
    Ref<NumberCube> lift(IntVec2 cell);

private:
    bool fits(IntVec2 cell) const { return cell.row >= 0 && cell.row < m_rows && cell.col >= 0 && cell.col < m_cols; }

    int m_rows = 0, m_cols = 0;
    std::vector<std::vector<Ref<NumberCube>>> m_cards;
};
