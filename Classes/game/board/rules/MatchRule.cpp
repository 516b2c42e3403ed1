/*
 * Finds matches by looking from a cell along its row and column to the first card in sight and
 * comparing numbers. Both questions end in partnersFrom: a card in place looks from its own cell,
 * a sliding one from its landing cell. The slide is only imagined, with the cells it lands on
 * given as blocked and those it leaves as passed, so the grid stays as it is. canMerge tries the
 * slides, and the two board-wide checks ask it cell by cell.
 */
#include "game/board/rules/MatchRule.h"

#include <algorithm>

#include "game/board/rules/SlideReach.h"

namespace board_rules {
namespace {

// The number must be valid in every mode; a box stack or stone is turned away only in special-card
// play without auto-merge.
bool canLook(const BoardMode& mode, int number, CubeSpecialType type) {
    if (!mode.isValidNumber(number)) return false;
    return mode.autoMerge || !mode.special || !seeksNoPartner(type);
}

IntVec2 firstSeen(const BoardGrid& grid, IntVec2 from, CubeMoveDirection direction, const CellSet& blocked,
                  const CellSet& passed) {
    const BoardMode& mode = grid.mode();
    for (IntVec2 cell = stepped(from, direction); grid.contains(cell); cell = stepped(cell, direction)) {
        // Tested before the passed cells. When cards on columns 2, 3 and 4 slide right by one,
        // column 4 as seen from column 3 is both left and landed on, and it has to end the view.
        if (blocked.contains(cell)) break;
        // The wall on the near side of the cell, which is the edge that the view is just crossing.
        if (mode.special && mode.wallBlocksSight && grid.hasWall(cell, opposite(direction))) break;
        if (grid.at(cell) && !(mode.special && passed.contains(cell))) return cell;
    }
    return kNoCell;
}

// A card about to slide, with everything that goes along.
class Slide {
public:
    Slide(const BoardGrid& grid, IntVec2 from, CubeMoveDirection direction)
        : m_grid(grid), m_from(from), m_direction(direction) {
        // Gathered once for the direction and used again for every distance that is tried.
        m_run = movingRun(grid, from, direction, m_movers);
    }

    std::vector<IntVec2> partnersAfter(int distance) const {
        CellSet arrived;
        for (IntVec2 mover : m_run) arrived.insert(stepped(mover, m_direction, distance));

        // A card must stand on the starting cell; the callers check this before they build a
        // Slide.
        const GridCard& card = *m_grid.at(m_from);
        const IntVec2 target = stepped(m_from, m_direction, distance);
        auto partners = partnersFrom(m_grid, target, card.number, card.type, arrived, m_movers);
        // Outside special-card play the passed cells still show their cards. A card slid from
        // column 2 to column 5 looks left and finds itself on column 2, with its own number.
        std::erase_if(partners, [this](IntVec2 cell) { return m_movers.contains(cell); });
        return partners;
    }

private:
    const BoardGrid& m_grid;
    IntVec2 m_from;
    CubeMoveDirection m_direction;
    CellSet m_movers;
    std::vector<IntVec2> m_run;
};

}  // namespace

std::vector<IntVec2> partnersFrom(const BoardGrid& grid, IntVec2 cell, int number, CubeSpecialType type,
                                  const CellSet& blocked, const CellSet& passed) {
    std::vector<IntVec2> partners;
    if (!grid.contains(cell) || !canLook(grid.mode(), number, type)) return partners;

    for (CubeMoveDirection direction : kSearchOrder) {
        const IntVec2 seen = firstSeen(grid, cell, direction, blocked, passed);
        const GridCard* card = grid.at(seen);
        if (!card || card->number != number) continue;
        // The number under a box stack is only a filler.
        if (grid.mode().special && card->type == CubeSpecialType::BoxStack) continue;
        partners.push_back(seen);
    }
    return partners;
}

std::vector<IntVec2> partnersInPlace(const BoardGrid& grid, IntVec2 cell) {
    const GridCard* card = grid.at(cell);
    return card ? partnersFrom(grid, cell, card->number, card->type) : std::vector<IntVec2>{};
}

std::vector<IntVec2> partnersAfterSlide(const BoardGrid& grid, IntVec2 from, IntVec2 to) {
    if (from == to || !grid.at(from)) return partnersInPlace(grid, from);
    return Slide(grid, from, directionBetween(from, to)).partnersAfter(distanceBetween(from, to));
}

bool canMerge(const BoardGrid& grid, IntVec2 cell, std::vector<IntVec2>& targets, std::vector<IntVec2>& partnerCells,
              bool findAll) {
    const GridCard* card = grid.at(cell);
    if (!card) return false;

    bool found = !partnersInPlace(grid, cell).empty();
    // A match in place adds its cell but no partners.
    if (found) {
        targets.push_back(cell);
        if (!findAll) return true;
    }
    if (grid.mode().special && (isAnchored(card->type) || isDebris(card->type))) return false;

    for (CubeMoveDirection direction : kSearchOrder) {
        const int reach = slideReach(grid, cell, direction);
        if (reach == 0) continue;
        const Slide slide(grid, cell, direction);
        for (int distance = 1; distance <= reach; ++distance) {
            const std::vector<IntVec2> partners = slide.partnersAfter(distance);
            if (partners.empty()) continue;
            targets.push_back(stepped(cell, direction, distance));
            for (IntVec2 partner : partners) {
                // One partner can come into sight from several landing cells, so it is listed
                // once.
                if (std::ranges::find(partnerCells, partner) == partnerCells.end()) partnerCells.push_back(partner);
            }
            if (!findAll) return true;
            found = true;
        }
    }
    return found;
}

bool hasMoveLeft(const BoardGrid& grid) {
    std::vector<IntVec2> targets;
    std::vector<IntVec2> partners;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            if (canMerge(grid, {row, col}, targets, partners, false)) return true;
        }
    }
    return grid.isCleared();
}

int countDisjointPairs(const BoardGrid& grid, int maxCount) {
    CellSet paired;
    int pairs = 0;
    for (int index = 0; index < grid.rows() * grid.cols() && (maxCount < 1 || pairs < maxCount); ++index) {
        const IntVec2 cell{index / grid.cols(), index % grid.cols()};
        std::vector<IntVec2> targets;
        std::vector<IntVec2> partners;
        // The first free partner is taken and never given back, so the count depends on the row by
        // row order.
        if (paired.contains(cell) || !canMerge(grid, cell, targets, partners, false)) continue;

        // Looked up again because canMerge lists no partner for a match in place. The card's own
        // cell is blocked, or after a slide it could be seen as its own twin.
        partners = partnersFrom(grid, targets.front(), grid.at(cell)->number, CubeSpecialType::Normal, {cell});
        const auto partner = std::ranges::find_if(partners, [&](IntVec2 other) { return !paired.contains(other); });
        if (partner == partners.end()) continue;
        paired.insert(cell);
        paired.insert(*partner);
        ++pairs;
    }
    return pairs;
}

}  // namespace board_rules
