#include "game/board/rules/Redeal.h"

#include <algorithm>
#include <map>

#include "game/board/rules/MatchRule.h"

namespace board_rules {
namespace {

constexpr int kMostRedraws = 1000;
// One pair for so many cards may lie in one row or column.
constexpr int kCardsPerAlignedPair = 8;

class FreeCells {
public:
    FreeCells(int rows, int cols, int alignedPairs, engine::Random& chance)
        : m_alignedPairs(alignedPairs), m_chance(chance) {
        for (int i = 0; i < rows * cols; ++i) m_cells.push_back({i / cols, i % cols});
    }

    IntVec2 takeAny() { return take(draw()); }

    IntVec2 takeForTwinOf(IntVec2 twin) {
        const auto isAligned = [&](int i) { return m_cells[i].row == twin.row || m_cells[i].col == twin.col; };
        int index = draw();
        if (isAligned(index) && m_alignedPairs > 0) {
            --m_alignedPairs;
            return take(index);
        }
        for (int redraws = 0; redraws < kMostRedraws && isAligned(index); ++redraws) index = draw();
        return take(index);
    }

private:
    int draw() const { return m_chance.between(0, std::ssize(m_cells) - 1); }
    IntVec2 take(int index) {
        const IntVec2 cell = m_cells[index];
        m_cells.erase(m_cells.begin() + index);
        return cell;
    }

    std::vector<IntVec2> m_cells;
    int m_alignedPairs;
    engine::Random& m_chance;
};

bool inReadingOrder(IntVec2 a, IntVec2 b) { return a.row != b.row ? a.row < b.row : a.col < b.col; }

// Each card is known by the cell it stood on before the first try (`from`) and stands on `to`. The cards are taken in
// the order of the cells they stand on, and twins are dealt by numbers from the lowest, a pair at a time.
bool dealOnce(BoardGrid& grid, std::vector<CellMove>& cards, engine::Random& chance) {
    std::ranges::sort(cards, inReadingOrder, &CellMove::to);
    std::vector<GridCard> faces;
    std::map<int, std::vector<size_t>> byNumber;
    for (size_t i = 0; i < cards.size(); ++i) {
        faces.push_back(*grid.at(cards[i].to));
        byNumber[faces.back().number].push_back(i);
        grid.remove(cards[i].to);
    }
    const auto put = [&](size_t card, IntVec2 cell) {
        grid.put(cell, faces[card]);
        cards[card].to = cell;
    };

    FreeCells free(grid.rows(), grid.cols(), std::ssize(cards) / kCardsPerAlignedPair, chance);
    for (size_t next = 0; next < cards.size(); next += 2) {
        for (const auto& [number, twins] : byNumber) {
            if (next + 1 >= twins.size()) continue;
            put(twins[next], free.takeAny());
            put(twins[next + 1], free.takeForTwinOf(cards[twins[next]].to));
        }
    }
    // The last card of a number that the board holds an odd count of, as a short table's random fill may leave it.
    for (const auto& [number, twins] : byNumber) {
        if (twins.size() % 2 == 1) put(twins.back(), free.takeAny());
    }
    return isFairDeal(grid);
}

Redeal redealTrying(BoardGrid& grid, int tries, engine::Random& chance) {
    Redeal deal;
    for (int i = 0; i < grid.rows() * grid.cols(); ++i) {
        const IntVec2 cell{i / grid.cols(), i % grid.cols()};
        if (grid.at(cell)) deal.moves.push_back({cell, cell});
    }
    for (int i = 0; i < tries && !deal.fair; ++i) deal.fair = dealOnce(grid, deal.moves, chance);
    std::ranges::sort(deal.moves, inReadingOrder, &CellMove::from);
    return deal;
}

}  // namespace

bool isFairDeal(const BoardGrid& grid) {
    bool anyMove = false;
    for (int i = 0; i < grid.rows() * grid.cols(); ++i) {
        const IntVec2 cell{i / grid.cols(), i % grid.cols()};
        std::vector<IntVec2> targets, partners;
        if (!canMerge(grid, cell, targets, partners, false)) continue;
        if (partnersAfterSlide(grid, cell, targets.front()).size() > 1) return false;
        anyMove = true;
    }
    return anyMove;
}

Redeal redealOnce(BoardGrid& grid, engine::Random& chance) { return redealTrying(grid, 1, chance); }

Redeal redeal(BoardGrid& grid, engine::Random& chance) { return redealTrying(grid, kMostRedeals, chance); }

}  // namespace board_rules
