// The selected card and its partner as they leave the board, and the stages that every kind of merge takes them
// through: off the grid, the burst on their cells with the trails to the collect bar, and their going. The rules have
// taken the pair off the value already. It may take the pair's cards off the card grid, play effects on the grid node
// and send trails to the HUD's collect bar; it reads the geometry and the drag that brought the pair together.
#pragma once

#include "game/board/BoardGeometry.h"
#include "game/board/BoardNotices.h"
#include "game/board/CardGrid.h"
#include "game/board/DragState.h"

class BoardHud;

class PairMerge {
public:
    // Takes both cards off the card grid, which must hold them.
    PairMerge(std::pair<Ref<NumberCube>, Ref<NumberCube>> pair, CardGrid& cards, const BoardGeometry& geometry,
              Node& gridNode, BoardHud& hud, const DragState& drag);

    NumberCube* first() const { return m_first; }
    NumberCube* second() const { return m_second; }
    // The burst on each cell, and the trails to the collect bar.
    void burst() const;
    // The cards leave, with line, vibration and sound. The caller posts the answer.
    MergeEndInfo dismiss() const;

private:
    Ref<NumberCube> m_first, m_second;
    const BoardGeometry& m_geometry;
    Node& m_gridNode;
    BoardHud& m_hud;
    // Read when the pair leaves: the score counts the cells of the drag that brought it together.
    const DragState& m_drag;
};
