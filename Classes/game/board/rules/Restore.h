// A board read back from a saved game: what the save holds, taken as it stands, and the rules of what may come back.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/board/rules/BoardGrid.h"

namespace board_rules {

// What a saved game holds of the board, as read and before anything is checked.
struct SavedBoard {
    // Of each cell of the board, row by row from the top-left; 0 for whatever the save leaves out.
    struct Cell {
        int number = 0;
        int kind = 0;
        int layers = 0;
    };
    std::vector<Cell> cells;
    // In the order that the save names them. A cell may lie off the board or be empty.
    std::vector<std::pair<IntVec2, CubeType>> prizes;
    // None when the save holds no list of walls.
    std::optional<std::vector<BoardInfo>> walls;
    // Only the tester's switch lets a saved auto-merge card come back.
    bool autoMergeCards = false;
};

// The saved cards take their cells on a board without cards: those with a number 1..30, the auto-merge cards that
// their switch lets in and, in special-card play, fireworks and stones. A prize goes only to a card. In special-card
// play every card takes its saved kind when it is one, with its glue and at most a box stack's layers, and a saved list
// of walls replaces those standing, each wall kept only when it stands between a cell on the board and that cell's left
// or upper neighbour.
void restore(BoardGrid& grid, const SavedBoard& saved);

}  // namespace board_rules
