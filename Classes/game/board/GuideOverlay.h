// What the choice among partners and the tutorial put over the board: a veil that leaves a few windows to touch, a
// tip bubble on it, and a finger that taps some cells in turn. They stand on the board's parent, above the board.
#pragma once

#include "Prelude.h"
#include "game/board/rules/BoardTypes.h"

class GuideOverlay {
public:
    // `placeOf` gives the world position at which the finger taps a cell, asked again at each tap.
    GuideOverlay(Node& board, std::function<Vec2(IntVec2)> placeOf) : m_board(board), m_placeOf(std::move(placeOf)) {}

    // Replaces any veil that there is; the windows are given by their world corners.
    void addVeil(const std::vector<Vec2>& topLefts, const std::vector<Vec2>& bottomRights);
    // On the veil, which must be there.
    Node* addTipBubble(const std::string& key, float y);
    // Null while there is none.
    Node* veil() const { return multiSelectMask; }
    void removeVeil();

    // The finger taps each of the cells in turn, for ever.
    void cycleFinger(const std::vector<IntVec2>& cells, int z, float scale, float wait);
    bool hasFinger() const { return guideFinger != nullptr; }
    void removeFinger();

private:
    Node& m_board;
    std::function<Vec2(IntVec2)> m_placeOf;
    WeakRef<Node> multiSelectMask;
    WeakRef<Sprite> guideFinger;
    size_t guideFingerIndex = 0;
};
