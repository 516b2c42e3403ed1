/*
 * Picks pairs of equal cards for auto-merge mode on a board without pictures. One function
 * renumbers a random pair into auto-merge cards, the other removes the nearest pair that can be
 * matched; both change the grid only when they succeed. They share one eligibility test, which
 * keeps out special cards, prize cards and those already converted.
 */
#include "game/board/rules/AutoMergePairs.h"

#include <algorithm>
#include <vector>

#include "game/board/rules/MatchRule.h"

namespace board_rules {
namespace {

bool besideAutoMergeCard(const BoardGrid& grid, IntVec2 cell) {
    using enum CubeMoveDirection;
    return std::ranges::any_of(std::array{Up, Down, Left, Right}, [&](CubeMoveDirection side) {
        // Null off the board, so cards on the rim need no test of their own.
        const GridCard* neighbour = grid.at(stepped(cell, side));
        return neighbour && neighbour->number == kAutoMergeNumber;
    });
}

std::vector<CellPair> twinsAmong(const BoardGrid& grid, const std::vector<IntVec2>& cells) {
    std::vector<CellPair> pairs;
    for (auto one = cells.begin(); one != cells.end(); ++one) {
        // Starting behind `one` gives each pair once, the earlier cell first. Three equal cards
        // make three pairs, so a number with more cards is likelier to be drawn. Each cell must
        // hold a card.
        for (auto other = one + 1; other != cells.end(); ++other) {
            if (grid.at(*one)->number == grid.at(*other)->number) pairs.push_back({*one, *other});
        }
    }
    return pairs;
}

bool canMerge(const BoardGrid& grid, IntVec2 cell, std::vector<IntVec2>& targets) {
    std::vector<IntVec2> partners;
    // The namespace is needed: unqualified, the name would find only this helper, which hides the
    // longer overload.
    return board_rules::canMerge(grid, cell, targets, partners, false);
}

}  // namespace

bool isAutoMergeEligible(const GridCard& card) {
    return card.type == CubeSpecialType::Normal && card.prize == CubeType::None && card.number != kAutoMergeNumber;
}

std::optional<CellPair> makeAutoMergeCards(BoardGrid& grid, engine::Random& chance) {
    std::vector<IntVec2> usable, stuck;
    for (IntVec2 cell : grid.filledCells()) {
        // Only cards converted earlier rule out their neighbours; twins that lie side by side may
        // still be chosen together.
        if (!isAutoMergeEligible(*grid.at(cell)) || besideAutoMergeCard(grid, cell)) continue;
        usable.push_back(cell);
        if (std::vector<IntVec2> targets; !canMerge(grid, cell, targets)) stuck.push_back(cell);
    }
    std::vector<CellPair> pairs = twinsAmong(grid, stuck);
    // `usable` contains the stuck cards too, so this second search also finds pairs of which just
    // one is stuck.
    if (pairs.empty()) pairs = twinsAmong(grid, usable);
    if (pairs.empty()) return std::nullopt;
    const CellPair chosen = pairs[chance.below(pairs.size())];
    for (IntVec2 cell : chosen) grid.at(cell)->number = kAutoMergeNumber;
    return chosen;
}

std::optional<CellPair> takeAutoMergePair(BoardGrid& grid, IntVec2 near) {
    std::vector<IntVec2> cells = grid.filledCells();
    // Squared distances give the same order without a root. Ties keep board order: from (2, 2),
    // both (0, 2) and (2, 4) score 4, and (0, 2) is tried first.
    std::ranges::stable_sort(cells, {}, [near](IntVec2 cell) {
        const int across = cell.col - near.col, down = cell.row - near.row;
        return across * across + down * down;
    });
    for (IntVec2 cell : cells) {
        std::vector<IntVec2> targets;
        if (!isAutoMergeEligible(*grid.at(cell)) || !canMerge(grid, cell, targets)) continue;
        for (IntVec2 partner :
             partnersFrom(grid, targets.front(), grid.at(cell)->number, CubeSpecialType::Normal, {cell})) {
            // Each pair is tried on a copy, so one that would leave no move does not touch `grid`.
            BoardGrid after = grid;
            after.remove(cell);
            after.remove(partner);
            if (!hasMoveLeft(after)) continue;
            grid = std::move(after);
            return CellPair{cell, partner};
        }
    }
    return std::nullopt;
}

}  // namespace board_rules
