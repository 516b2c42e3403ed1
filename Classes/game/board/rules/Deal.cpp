/*
 * Deals the board cell by cell; the walls come down once, before the loop, so that a kind applied
 * later can put up the table's own.
 */
#include "game/board/rules/Deal.h"

namespace board_rules {

void deal(BoardGrid& grid, const LevelTable& table, engine::Random& chance) {
    const bool special = grid.mode().special;
    if (special) grid.clearWalls();
    for (int i = 0; i < grid.rows() * grid.cols(); ++i) {
        const IntVec2 cell{i / grid.cols(), i % grid.cols()};
        // Drawn even when unused, so the table's length never shifts the later draws.
        const int filler = chance.between(1, 9);
        const int number = i < std::ssize(table.numbers) ? table.numbers[size_t(i)] : filler;
        grid.remove(cell);
        if (number < 1 || number > kMaxCardNumber) continue;
        grid.put(cell, {.number = number});
        if (special && i < std::ssize(table.kinds)) grid.applyKind(cell, table.kinds[size_t(i)]);
    }
}

}  // namespace board_rules
