// The selected card and its partner as they leave the board, and the stages that every kind of merge takes them
// through: off the grid, the burst on their cells with the trails to the collect bar, and their going. Only the
// board's own files make one.
#pragma once

#include "game/board/GameMapLayer.h"

class GameMapLayer::PairMerge {
public:
    // Takes both cards of the selection off the grid, which must hold them.
    explicit PairMerge(GameMapLayer& board);

    NumberCube* first() const { return m_first; }
    NumberCube* second() const { return m_second; }
    // The burst on each cell, and the trails to the collect bar.
    void burst() const;
    // The cards leave, with line, vibration and sound. The caller posts the answer.
    MergeEndInfo dismiss() const;

private:
    GameMapLayer& board;
    Ref<NumberCube> m_first, m_second;
};
