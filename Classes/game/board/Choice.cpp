// The choice among several partners, shown through the guide overlay that it shares with the tutorial.
#include "common/Overlays.h"
#include "data/GameConstants.h"
#include "game/board/Touches.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

// Veils the board except for the cards to choose from, sets a tip bubble near them and lets a
// finger move over the cells of a forced merge. Positions are worked out in the world, so cell
// sizes are first multiplied by the board's scale. closeChoice takes it all down again.
bool hasSmallCards() {
    const int playModel = model().getGamePlayModel();
    return playModel == kPlayModelExpert || playModel == kPlayModelSpecial;
}

}  // namespace

void Touches::showGuideMultipleSelectLayer(const Cells& cells, bool showTip) {
    const float scale = field.board.getScale();
    const auto [w, h] = field.geometry.cellSize * scale;
    const Vec2 toTopLeft =
        QHUtilities::IsABTestV1_C() ? Vec2{-w / 2, 4 + h / 2 + 4 * scale} : Vec2{-2 - 0.485f * w, 3 + 0.485f * h};
    const Vec2 toBottomRight{-2 + 0.485f * w, -3 + (12 * scale - h / 2) * 0.97f};

    std::vector<Vec2> topLefts, bottomRights;
    for (const auto [row, col] : cells) {
        topLefts.push_back(worldCentre({row, col}) + toTopLeft);
        bottomRights.push_back(worldCentre({row, col}) + toBottomRight);
    }
    field.overlay.addVeil(topLefts, bottomRights);

    // Needs at least one cell, since an empty list has no lowest corner.
    const auto [lowest, highest] = std::ranges::minmax(bottomRights, {}, &Vec2::y);
    const float gap = h * (hasSmallCards() ? 2.5f : 1.5f);
    // The bubble goes below the cards unless it would sink past the centre of the row just under
    // the grid. With h at 100 and large cards the gap is 150: a lowest corner at 400 puts it at
    // 250, if that is still high enough.
    const bool fitsBelow = lowest.y - gap >= worldCentre({field.geometry.rows, 0}).y;
    field.overlay.addTipBubble("chooseMatchGuide", fitsBelow ? lowest.y - gap : highest.y + gap)->setVisible(showTip);
}

void Touches::showForceMergeFinger(bool show) {
    if (!show) return board.removeFinger();
    if (!isChoosing()) return;
    const float size = hasSmallCards() ? 0.2f : model().getGamePlayModel() == kPlayModelHard ? 0.3f : 0.4f;
    const bool waits = model().getGuideStep() == 0 && forcedMergeCells.size() == 2;
    field.overlay.cycleFinger(forcedMergeCells, kDialogZ, size * counterScaleOf(field.board), waits ? 1 : 0);
}

void Touches::closeChoice() {
    forcedMergeCells.clear();
    // Without a veil no choice is on show, and a finger belonging to the tutorial must stay.
    if (!field.overlay.veil()) return;
    field.overlay.removeVeil();
    board.removeFinger();
}
