/*
 * Puts a saved board back in passes: cards with accepted numbers first, then prizes, then, in
 * special-card play, the kinds with their glue and layers, and the walls last. The later passes
 * look each card up on the grid, so a cell turned away at the start gets nothing afterwards. Saved
 * values are checked or clamped on the way in, because the save arrives as it was read.
 */
#include "game/board/rules/Restore.h"

#include <algorithm>

namespace board_rules {
namespace {

using enum CubeSpecialType;

// A kind that no card has reads as ordinary.
CubeSpecialType kindOf(int saved) {
    const auto kind = CubeSpecialType(saved);
    // A number outside the kinds, such as -1, becomes Normal.
    return kind > Normal && kind <= BoxLock ? kind : Normal;
}

bool comesBack(const SavedBoard& saved, const SavedBoard::Cell& cell, bool special) {
    if (cell.number >= 1 && cell.number <= kMaxCardNumber) return true;
    if (cell.number == kAutoMergeNumber && saved.autoMergeCards) return true;
    return special && (cell.number == kFireworkNumber || kindOf(cell.kind) == Stone);
}

bool standsBetweenNeighbours(const BoardGrid& grid, const BoardInfo& wall) {
    const IntVec2 first{wall.row1, wall.col1}, second{wall.row2, wall.col2};
    return grid.contains(second) &&
           (first == stepped(second, CubeMoveDirection::Left) || first == stepped(second, CubeMoveDirection::Up));
}

}  // namespace

void restore(BoardGrid& grid, const SavedBoard& saved) {
    const bool special = grid.mode().special;
    // A short save leaves the remaining cells as they are, and a long one is cut at the board's
    // last cell.
    const int cells = std::min<int>(std::ssize(saved.cells), grid.rows() * grid.cols());
    for (int i = 0; i < cells; ++i) {
        const SavedBoard::Cell& card = saved.cells[size_t(i)];
        if (comesBack(saved, card, special)) grid.put({i / grid.cols(), i % grid.cols()}, {.number = card.number});
    }
    for (const auto& [cell, prize] : saved.prizes) {
        if (GridCard* card = grid.at(cell)) card->prize = prize;
    }
    if (!special) return;

    for (int i = 0; i < cells; ++i) {
        GridCard* card = grid.at({i / grid.cols(), i % grid.cols()});
        if (!card) continue;
        const SavedBoard::Cell& kept = saved.cells[size_t(i)];
        card->setType(kindOf(kept.kind));
        if (const auto side = glueSideOf(card->type); side != CubeGlueDirection::None) card->addGlue(side);
        // Clamped before the cast, since -1 would otherwise turn into 255 layers.
        card->layers = uint8_t(std::clamp(kept.layers, 0, kBoxStackLayers));
    }
    // Without a list the standing walls stay; an empty list clears them.
    if (!saved.walls) return;
    grid.clearWalls();
    for (const BoardInfo& wall : *saved.walls) {
        if (standsBetweenNeighbours(grid, wall)) grid.addWall(wall);
    }
}

}  // namespace board_rules
