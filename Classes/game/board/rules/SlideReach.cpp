/*
 * Measures slides by walking outward from a card and counting the free cells beyond the line it
 * pushes. One walk, roomAhead, serves all the reach queries, which differ in the obstacles they
 * respect and in the cards they count as moving along. For a whole run, the cards are gathered
 * first through lines and glue, and the set found that way then serves as the movers while each
 * card is measured. The shortest reach wins.
 */
#include "game/board/rules/SlideReach.h"

#include <algorithm>

namespace board_rules {
namespace {

enum class Obstacles { None, AnchoredCards, AnchoredCardsAndWalls };

// The free cells beyond the line of cards that starts next to `from`.
int roomAhead(const BoardGrid& grid, IntVec2 from, CubeMoveDirection direction, Obstacles obstacles,
              const CellSet& movers) {
    const bool special = grid.mode().special;
    if (!special) obstacles = Obstacles::None;

    // Cards met before the first gap are pushed, so they are passed without counting; after a gap,
    // a card that does not move along ends the walk. With cards at columns 0 and 1, a gap at 2 and
    // 3 and a card at 4, the card at 0 going right has a room of 2.
    int room = 0;
    for (IntVec2 cell = stepped(from, direction); grid.contains(cell); cell = stepped(cell, direction)) {
        // Tested on the side by which the cell is entered and before its card is looked at, so a
        // wall inside the pushed line stops it too.
        if (obstacles == Obstacles::AnchoredCardsAndWalls && grid.hasWall(cell, opposite(direction))) break;
        const GridCard* card = grid.at(cell);
        // A mover beyond a gap counts as free because it will have moved on. How far it can really
        // go is settled by its own reach, which runReach also takes into the minimum.
        if (!card || (room > 0 && special && movers.contains(cell))) {
            ++room;
        } else if (room > 0 || (obstacles != Obstacles::None && isAnchored(card->type))) {
            break;
        }
    }
    return room;
}

int cardReach(const BoardGrid& grid, IntVec2 cell, CubeMoveDirection direction, bool ignoreSpecial,
              const CellSet& movers) {
    if (ignoreSpecial) return roomAhead(grid, cell, direction, Obstacles::None, movers);
    // The cell must hold a card here, as the pointer is used unchecked; moveRect and runReach see
    // to that.
    if (grid.mode().special && isAnchored(grid.at(cell)->type)) return 0;
    return roomAhead(grid, cell, direction, Obstacles::AnchoredCardsAndWalls, movers);
}

void gatherRun(const BoardGrid& grid, IntVec2 from, CubeMoveDirection direction, CellSet& visited,
               std::vector<IntVec2>& run) {
    using enum CubeGlueDirection;
    for (IntVec2 cell = from;; cell = stepped(cell, direction)) {
        const GridCard* card = grid.at(cell);
        if (!card || !grid.mode().isValidNumber(card->number)) return;
        // A visited cell is stepped over and does not end the line, since glue may already have
        // brought in a card farther along.
        if (visited.contains(cell)) continue;
        // Marked before the glue is followed, or two cards glued to each other would call back and
        // forth without end.
        visited.insert(cell);
        run.push_back(cell);
        if (!grid.mode().special) continue;
        for (CubeGlueDirection side : {Up, Left, Right, Down}) {
            if (grid.isGlued(cell, side) && !visited.contains(stepped(cell, side))) {
                gatherRun(grid, stepped(cell, side), direction, visited, run);
            }
        }
    }
}

}  // namespace

std::vector<IntVec2> movingRun(const BoardGrid& grid, IntVec2 cell, CubeMoveDirection direction, CellSet& visited) {
    std::vector<IntVec2> run;
    if (direction == CubeMoveDirection::None) return run;
    run.reserve(kMaxRows);
    gatherRun(grid, cell, direction, visited, run);
    return run;
}

std::vector<IntVec2> movingRun(const BoardGrid& grid, IntVec2 cell, CubeMoveDirection direction) {
    CellSet visited;
    return movingRun(grid, cell, direction, visited);
}

std::vector<IntVec2> linkedCells(const BoardGrid& grid, IntVec2 cell) {
    std::vector<IntVec2> linked;
    if (!grid.at(cell)) return linked;
    for (CubeMoveDirection direction : kSearchOrder) {
        for (IntVec2 next = stepped(cell, direction); grid.at(next); next = stepped(next, direction)) {
            if (grid.mode().special && !grid.mode().isValidNumber(grid.at(next)->number)) break;
            linked.push_back(next);
        }
    }
    return linked;
}

CubeMoveRowColRect moveRect(const BoardGrid& grid, IntVec2 cell, bool ignoreSpecial, const CellSet& movers) {
    if (!grid.at(cell)) return {};
    const auto reach = [&](CubeMoveDirection direction) {
        return cardReach(grid, cell, direction, ignoreSpecial, movers);
    };
    return {.minRow = cell.row - reach(CubeMoveDirection::Up),
            .maxRow = cell.row + reach(CubeMoveDirection::Down),
            .minCol = cell.col - reach(CubeMoveDirection::Left),
            .maxCol = cell.col + reach(CubeMoveDirection::Right)};
}

std::vector<IntVec2> reachableCells(const BoardGrid& grid, IntVec2 cell) {
    std::vector<IntVec2> cells;
    if (!grid.at(cell)) return cells;
    for (CubeMoveDirection direction : kSearchOrder) {
        const int room = roomAhead(grid, cell, direction, Obstacles::AnchoredCards, {});
        for (int distance = 1; distance <= room; ++distance) cells.push_back(stepped(cell, direction, distance));
    }
    return cells;
}

int runReach(const BoardGrid& grid, IntVec2 cell, CubeMoveDirection direction) {
    CellSet movers;
    const std::vector<IntVec2> run = movingRun(grid, cell, direction, movers);
    // kMaxRows is only a starting value for the minimum; an empty run cannot move at all.
    int reach = run.empty() ? 0 : kMaxRows;
    for (IntVec2 mover : run) reach = std::min(reach, cardReach(grid, mover, direction, false, movers));
    return reach;
}

int slideReach(const BoardGrid& grid, IntVec2 cell, CubeMoveDirection direction) {
    const GridCard* card = grid.at(cell);
    if (!card || direction == CubeMoveDirection::None) return 0;
    const int room = roomAhead(grid, cell, direction, Obstacles::AnchoredCards, {});
    if (room == 0 || !grid.mode().special) return room;
    if (isAnchored(card->type) || isDebris(card->type)) return 0;
    // The room is measured without movers, so a card of the same run beyond a gap still ends the
    // search's slide there, even where runReach would allow more.
    return std::min(room, runReach(grid, cell, direction));
}

}  // namespace board_rules
