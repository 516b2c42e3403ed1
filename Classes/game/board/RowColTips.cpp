/*
 * Moves a reusable set of markers onto one row and one column, and hides them without removing
 * them.
 */
#include "game/board/RowColTips.h"

#include "data/GameConstants.h"
#include "game/board/GameMapLayer.h"

void RowColTips::showMoveRowColTips(Node* grid, const BoardGeometry& at, IntVec2 cell) {
    // The crossing cell counts once: 8 rows and 6 columns need 13 markers, just what the loop
    // below uses for a cell on the board.
    while (std::ssize(rowColTips) < at.rows + at.cols - 1) {
        rowColTips.push_back(grid->add(Sprite::create(kAssetRoot + "rowColTips.png"), {.z = GameMapLayer::kEffectZ}));
        rowColTips.back()->setContentSize(at.cellSize);
    }
    auto marker = rowColTips.begin();
    for (int i = 0; i < at.rows * at.cols; ++i) {
        const IntVec2 marked{i / at.cols, i % at.cols};
        if (marked.row != cell.row && marked.col != cell.col) continue;
        (*marker)->setPosition(at.cellCentre(marked));
        (*marker++)->setVisible(true);
    }
}

void RowColTips::hideMoveRowColTips() {
    for (Sprite* marker : rowColTips) marker->setVisible(false);
}
