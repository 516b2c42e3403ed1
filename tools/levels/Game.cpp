#include "Game.h"

#include <algorithm>

#include "game/board/rules/MatchRule.h"
#include "game/board/rules/SlideReach.h"

namespace levels {
namespace {

constexpr int kCopies = 4;

// Every way in which a card might meet a twin: for each card, each of its twins, along the row or along the column.
class Attempts {
public:
    explicit Attempts(const BoardGrid& grid) : m_grid(grid) {
        for (int row = 0; row < grid.rows(); ++row) {
            for (int col = 0; col < grid.cols(); ++col) {
                const GridCard* card = grid.at({row, col});
                if (!card || seeksNoPartner(card->type)) continue;
                Twins& twins = m_byNumber.at(std::min(size_t(card->number), kAutoMergeSlot));
                // A damaged save can hold more copies of a number than a deal makes: those are left out until
                // others of theirs have been matched.
                if (twins.count == kCopies) continue;
                m_cards[m_cardCount++] = {&twins, twins.count};
                twins.cells.at(twins.count++) = {row, col};
            }
        }
    }

    size_t size() const { return m_cardCount * kPerCard; }

    std::optional<Move> legalMove(size_t attempt) const {
        const auto [twins, self] = m_cards[attempt / kPerCard];
        size_t other = attempt % kPerCard / 2;
        if (other >= self) ++other;
        if (other >= twins->count) return std::nullopt;

        const IntVec2 from = twins->cells[self];
        const IntVec2 partner = twins->cells[other];
        const IntVec2 to = attempt % 2 ? IntVec2{from.row, partner.col} : IntVec2{partner.row, from.col};
        if (to == partner) return std::nullopt;
        if (board_rules::slideReach(m_grid, from, directionBetween(from, to)) < distanceBetween(from, to)) {
            return std::nullopt;
        }
        const std::vector<IntVec2> partners = board_rules::partnersAfterSlide(m_grid, from, to);
        if (std::ranges::find(partners, partner) == partners.end()) return std::nullopt;
        return Move{from, to, partner};
    }

private:
    static constexpr size_t kPerCard = 2 * (kCopies - 1);

    struct Twins {
        std::array<IntVec2, kCopies> cells;
        size_t count = 0;
    };

    const BoardGrid& m_grid;
    // Auto-merge cards carry a number far above the others.
    static constexpr size_t kAutoMergeSlot = kFireworkNumber + 1;
    std::array<Twins, kAutoMergeSlot + 1> m_byNumber;
    std::array<std::pair<const Twins*, size_t>, kMaxRows * kMaxCols> m_cards;
    size_t m_cardCount = 0;
};

}  // namespace

std::optional<Move> Game::randomMove(engine::Random& dice) const {
    const Attempts attempts(m_grid);
    for (size_t tries = 0; tries < attempts.size(); ++tries) {
        if (const auto move = attempts.legalMove(dice.below(attempts.size()))) return move;
    }
    std::vector<Move> moves;
    for (size_t attempt = 0; attempt < attempts.size(); ++attempt) {
        if (const auto move = attempts.legalMove(attempt)) moves.push_back(*move);
    }
    if (moves.empty()) return std::nullopt;
    return moves[dice.below(moves.size())];
}

void Game::play(const Move& move) {
    board_rules::play(m_grid, move, board_rules::mergeOfRound(m_operateTimes++, 0), m_vineDice);
}

}  // namespace levels
