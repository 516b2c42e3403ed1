/*
 * Changes cards straight on the grid, outside any move, noting what goes before it is gone, since
 * an emptied cell can no longer tell what stood there.
 */
#include "game/board/rules/Edits.h"

#include <algorithm>

namespace board_rules {

std::vector<ClearedCard> clearObstacles(BoardGrid& grid) {
    std::vector<ClearedCard> cleared;
    for (IntVec2 cell : grid.filledCells()) {
        GridCard& card = *grid.at(cell);
        if (card.type == CubeSpecialType::Normal) continue;
        // Noted before the type is overwritten, because the kind and whether the card leaves are
        // both read from it.
        cleared.push_back({cell, card.type, seeksNoPartner(card.type)});
        card.type = CubeSpecialType::Normal;
        card.glueSides = 0;
        if (cleared.back().left) grid.remove(cell);
    }
    grid.clearWalls();
    return cleared;
}

void placeCard(BoardGrid& grid, IntVec2 cell, int number) { grid.put(cell, {.number = number}); }

void renumber(BoardGrid& grid, int number) {
    for (IntVec2 cell : grid.filledCells()) grid.at(cell)->number = number;
}

std::vector<IntVec2> keepFirst(BoardGrid& grid, int count, int number) {
    std::vector<IntVec2> left = grid.filledCells();
    // Held within the cards there are: with 5 cards, a count of 8 keeps all 5 and a count of -2
    // keeps none.
    const auto kept = left.begin() + std::min<std::ptrdiff_t>(std::max(count, 0), std::ssize(left));
    for (auto cell = left.begin(); cell != kept; ++cell) grid.at(*cell)->number = number;
    for (auto cell = kept; cell != left.end(); ++cell) grid.remove(*cell);
    left.erase(left.begin(), kept);
    return left;
}

std::vector<IntVec2> removeCards(BoardGrid& grid) {
    std::vector<IntVec2> cells = grid.filledCells();
    for (IntVec2 cell : cells) grid.remove(cell);
    return cells;
}

}  // namespace board_rules
