// One board played out on the board's own rules, with what a match does to ice, vines, box stacks, walls and glue.
#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "game/board/rules/BoardGrid.h"

namespace levels {

// The card on `from` slides to `to` (the same cell for a tap) and is matched with `partner`.
struct Move {
    IntVec2 from;
    IntVec2 to;
    IntVec2 partner;
};

class Game {
public:
    // The seed decides where vines creep.
    Game(const BoardGrid& grid, std::uint64_t vineSeed) : m_grid(grid), m_vineDice(vineSeed) {}

    const BoardGrid& grid() const { return m_grid; }

    // Uniform among the ways to bring a card to a partner; none when the board is stuck or cleared.
    std::optional<Move> randomMove(engine::Random& dice) const;
    void play(const Move& move);

private:
    void slide(IntVec2 from, IntVec2 to);
    void takeOff(IntVec2 cell);
    void moveVines();
    void hitBoxesAround(IntVec2 cell);

    BoardGrid m_grid;
    engine::Random m_vineDice;
    int m_merges = 0;
};

}  // namespace levels
