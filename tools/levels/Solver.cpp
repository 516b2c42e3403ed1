/*
 * Plays random games on a board, either to find one that clears it or to count how many do. The
 * search keeps the start of a failed game and plays on from there with fresh draws.
 */
#include "Solver.h"

#include <algorithm>

namespace levels {

std::optional<std::vector<Move>> solve(const BoardGrid& grid, uint32_t vineSeed) {
    constexpr int kMaxDeadEnds = 2000;
    constexpr size_t kStepBack = 8;

    engine::Random dice(1);
    std::vector<Move> moves;
    for (int deadEnds = 0; deadEnds < kMaxDeadEnds; ++deadEnds) {
        Game game(grid, vineSeed);
        // The same vine seed and the same moves bring back the same position.
        for (const Move& move : moves) game.play(move);
        while (const auto move = game.randomMove(dice)) {
            game.play(*move);
            moves.push_back(*move);
        }
        if (game.grid().isCleared()) return moves;
        // The mistake is mostly a recent one; each further dead end takes back more.
        moves.resize(moves.size() - std::min(moves.size(), kStepBack * size_t(deadEnds + 1)));
    }
    return std::nullopt;
}

int countClears(const BoardGrid& grid, int games, engine::Random& dice) {
    int clears = 0;
    for (int i = 0; i < games; ++i) {
        Game game(grid, dice.next());
        while (const auto move = game.randomMove(dice)) game.play(*move);
        clears += game.grid().isCleared();
    }
    return clears;
}

}  // namespace levels
