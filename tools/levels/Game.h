// One board played out on the board's own rules, as one round of the game from its first merge.
#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "game/board/rules/Moves.h"

namespace levels {

using board_rules::Move;

class Game {
public:
    // The seed decides where vines creep.
    Game(const BoardGrid& grid, std::uint64_t vineSeed) : m_grid(grid), m_vineDice(vineSeed) {}

    const BoardGrid& grid() const { return m_grid; }

    // Uniform among the ways to bring a card to a partner; none when the board is stuck or cleared.
    std::optional<Move> randomMove(engine::Random& dice) const;
    void play(const Move& move);

private:
    BoardGrid m_grid;
    engine::Random m_vineDice;
    // The round begins with the board, so no merge was made before it.
    int m_operateTimes = 0;
};

}  // namespace levels
