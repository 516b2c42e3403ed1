// The hint for a slide: ghosts of the cards that would move glide to where they would go and back, again and again,
// with a finger for a newer player, and the partners that they would meet there light up while they rest. The ghosts
// and the finger stand on the board's grid node.
#pragma once

#include "Prelude.h"
#include "game/board/BoardGeometry.h"

class NumberCube;

class SlideHint {
public:
    using CardsOn = std::function<std::vector<NumberCube*>(const std::vector<IntVec2>&)>;

    SlideHint(const BoardGeometry& geometry, CardsOn cardsOn) : m_geometry(geometry), m_cardsOn(std::move(cardsOn)) {}

    void addPartners(const std::vector<IntVec2>& cells);
    // The cards of `run`, the first one leading, slide from `from` to `to`. Without a finger `fingerScale` is 0.
    void show(Node* grid, const std::vector<NumberCube*>& run, IntVec2 from, IntVec2 to, float fingerScale);
    bool isShowing() const { return !tipGhostCubes.empty(); }
    // Removes the ghosts and the finger, and puts the partners out.
    void clear();

private:
    NumberCube* addGhost(Node* grid, const NumberCube* cube);
    void addFinger(Node* grid, Vec2 start, Vec2 end, float seconds, float scale);
    void lightPartners(bool lit);

    const BoardGeometry& m_geometry;
    CardsOn m_cardsOn;
    std::vector<IntVec2> tipPartnerCells;
    std::vector<NumberCube*> tipGhostCubes;
    WeakRef<Sprite> tipFinger;
};
