/*
 * Keeps the cards in a table of references by row and column, apart from the node tree: entering
 * or lifting a card changes only the table and the card's own cell.
 */
#include "game/board/CardGrid.h"

void CardGrid::reset(int rows, int cols) {
    m_rows = rows;
    m_cols = cols;
    m_cards.assign(rows, std::vector<Ref<NumberCube>>(cols));
}

std::vector<NumberCube*> CardGrid::onCells(const std::vector<IntVec2>& cells) const {
    std::vector<NumberCube*> cubes;
    for (IntVec2 cell : cells) {
        if (NumberCube* cube = at(cell)) cubes.push_back(cube);
    }
    return cubes;
}

std::vector<NumberCube*> CardGrid::all(bool withEmpty) const {
    std::vector<NumberCube*> cubes;
    cubes.reserve(m_rows * m_cols);
    for (const auto& row : m_cards) {
        for (NumberCube* cube : row) {
            if (cube || withEmpty) cubes.push_back(cube);
        }
    }
    return cubes;
}

void CardGrid::place(NumberCube* cube, IntVec2 cell) {
    // The cell must lie on the grid, as it is not checked here. A card already there loses its
    // reference.
    m_cards[cell.row][cell.col] = cube;
    cube->setRowCol(cell.row, cell.col);
}

Ref<NumberCube> CardGrid::lift(IntVec2 cell) {
    if (!fits(cell)) return nullptr;
    // The returned reference keeps the card alive for the caller.
    return std::exchange(m_cards[cell.row][cell.col], nullptr);
}
