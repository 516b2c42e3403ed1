/*
 * Carries out moves on the grid and answers with lists of what changed. A play slides the run
 * first and then matches the card on its landing cell with its partner. The match takes both cards
 * off and, in special-card play, works through rockets, vines, boxes, walls and glue in a set
 * order, each step adding to the same MatchOutcome. Rockets pick their targets from a chain of
 * finders, of which the first to find something decides. The random source is drawn from along the
 * way, so a change in the order of steps also changes later draws.
 */
#include "game/board/rules/Moves.h"

#include <algorithm>

#include "game/board/rules/SlideReach.h"

namespace board_rules {
namespace {

using enum CubeSpecialType;

// Row by row from the top-left.
template <class Test>
std::vector<IntVec2> cellsWhere(const BoardGrid& grid, Test test) {
    // Holds positions rather than cards, so a caller may change or remove cards while going
    // through the list.
    std::vector<IntVec2> cells;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            if (const GridCard* card = grid.at({row, col}); card && test(*card)) cells.push_back({row, col});
        }
    }
    return cells;
}

std::vector<IntVec2> cellsOfType(const BoardGrid& grid, CubeSpecialType type) {
    return cellsWhere(grid, [type](const GridCard& card) { return card.type == type; });
}

// Reads the type alone. A card of another type can still wear glue sides, which is why glueOf
// tests both.
bool isGlueCard(const GridCard& card) { return isGlueType(card.type); }

// Losing any glued side makes a glue card ordinary.
void loseGlue(GridCard& card, CubeGlueDirection side) {
    card.removeGlue(side);
    if (isGlueCard(card)) card.type = Normal;
}

// The card that was on `cell` has left or is leaving: what it was glued to comes loose. A neighbour that wears no glue
// at all keeps its kind.
void unglue(BoardGrid& grid, IntVec2 cell, GridCard& card, MatchOutcome& outcome) {
    using enum CubeGlueDirection;
    for (CubeGlueDirection side : {Up, Down, Left, Right}) {
        GridCard* neighbour = grid.at(stepped(cell, side));
        if (!neighbour || !card.hasGlue(side) || neighbour->glueSides == 0) continue;
        // A joint is worn by both cards: when the card on (2,3) is glued on its right, the card on
        // (2,4) gives up its left side.
        loseGlue(*neighbour, opposite(side));
        outcome.unglued.push_back(stepped(cell, side));
    }
    // A loop of its own, because a side whose neighbour was passed over above has to come off too.
    for (CubeGlueDirection side : {Up, Right, Down, Left}) {
        if (card.hasGlue(side)) loseGlue(card, side);
    }
}

// Two vines never land on twins, which could pin both for good.
void moveVines(BoardGrid& grid, MatchOutcome& outcome, engine::Random& chance) {
    const std::vector<IntVec2> vines = cellsOfType(grid, Vine);
    // Listed before any vine moves, so a card that a vine has just left is not taken by another in
    // the same step.
    std::vector<IntVec2> hosts = cellsOfType(grid, Normal);
    for (IntVec2 vine : vines) {
        // Vines that find no host stay where they are.
        if (hosts.empty()) return;
        const IntVec2 host = hosts[chance.below(hosts.size())];
        GridCard& taken = *grid.at(host);
        taken.type = Vine;
        grid.at(vine)->type = Normal;
        outcome.vines.push_back({vine, host});
        // With hosts 4, 4 and 7, a vine that takes a 4 strikes out both, itself included; the next
        // vine can only go to the 7.
        std::erase_if(hosts, [&](IntVec2 cell) { return grid.at(cell)->number == taken.number; });
    }
}

void hitBoxesBeside(BoardGrid& grid, IntVec2 cell, MatchOutcome& outcome) {
    for (IntVec2 beside : boxesBeside(grid, cell)) {
        GridCard* card = grid.at(beside);
        // The outcome carries the layers that are left, 0 for a box that goes. A stack of 2 is
        // reported with 1 and stays; the next hit reports 0 and removes it.
        if (card->type == BoxStack && card->layers > 1) {
            outcome.boxes.push_back({beside, --card->layers});
            continue;
        }
        outcome.boxes.push_back({beside, 0});
        grid.remove(beside);
    }
}

// Walls stop slides, not sight: a match across one breaks it.
void breakWallsBetween(BoardGrid& grid, IntVec2 first, IntVec2 second, MatchOutcome& outcome) {
    // From a cell off the line the walk below would never arrive at the second cell.
    if (first.row != second.row && first.col != second.col) return;
    const CubeMoveDirection line = directionBetween(first, second);
    for (IntVec2 cell = first; cell != second; cell = stepped(cell, line)) {
        if (!grid.hasWall(cell, line)) continue;
        const IntVec2 beyond = stepped(cell, line);
        const bool ahead = line == CubeMoveDirection::Right || line == CubeMoveDirection::Down;
        // The walk may run left or up, while a wall names its left or upper cell first. Going left
        // from (1,4) to (1,3), the wall is reported as (1,3), (1,4).
        const IntVec2 upperLeft = ahead ? cell : beyond, lowerRight = ahead ? beyond : cell;
        outcome.wallsBroken.push_back({upperLeft.row, upperLeft.col, lowerRight.row, lowerRight.col});
        grid.removeWall(cell, line);
    }
}

void launchRockets(BoardGrid& grid, MatchOutcome& outcome, engine::Random& chance) {
    if (cellsWhere(grid, [](const GridCard&) { return true; }).empty()) return;
    // The matched pair is already off the grid, so no rocket is spent on it.
    for (IntVec2 target : fireworkTargets(grid, chance)) {
        GridCard& card = *grid.at(target);
        // Asked first, because ungluing makes the card ordinary.
        const bool stays = staysWhenHit(card.type);
        outcome.rocketTargets.push_back({target, stays});
        unglue(grid, target, card, outcome);
        // Removed last, because the card that unglue works on is the one in the grid.
        if (!stays) grid.remove(target);
    }
}

// `cardOn` gives the card on a cell, or null.
template <class CardOn>
GlueWorn glueOf(const BoardGrid& grid, CardOn cardOn) {
    GlueWorn glue;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            const GridCard* card = cardOn(IntVec2{row, col});
            if (!card || (card->glueSides == 0 && !isGlueCard(*card))) continue;
            glue.cards.push_back({{row, col}, card->glueSides, isGlueCard(*card)});
        }
    }
    return glue;
}

void freeRocketTargets(BoardGrid& grid, const MatchOutcome& outcome) {
    for (const MatchOutcome::RocketHit& hit : outcome.rocketTargets) {
        // A target that was blown away has left an empty cell, which is passed over.
        if (GridCard* card = grid.at(hit.cell)) card->type = Normal;
    }
}

// ---- Where rockets go ----

constexpr int kMostRedraws = 1000;

// The list must not be empty; the callers see to that.
IntVec2 drawFrom(const std::vector<IntVec2>& cells, engine::Random& chance) {
    return cells[chance.below(cells.size())];
}

// One random card of the first kind present: with one box and five ice cards, the box is the
// target. An empty answer hands over to the next finder.
std::vector<IntVec2> obstacle(const BoardGrid& grid, engine::Random& chance) {
    const auto ofType = [&](CubeSpecialType type) { return cellsOfType(grid, type); };
    for (const auto& cells : {ofType(Stone), ofType(Box), ofType(BoxLock), ofType(BoxStack),
                              cellsWhere(grid, isGlueCard), ofType(Vine), ofType(Ice)}) {
        if (!cells.empty()) return {drawFrom(cells, chance)};
    }
    return {};
}

// A card asked about by its own number is in the list as well.
std::vector<IntVec2> twinsOf(const BoardGrid& grid, int number) {
    return cellsWhere(grid, [number](const GridCard& card) { return card.number == number; });
}

// A card without a twin is the only target; the twin may be of any type.
std::vector<IntVec2> flipCardAndTwin(const BoardGrid& grid, engine::Random& chance) {
    for (CubeSpecialType type : {Flip, FlipLock}) {
        const std::vector<IntVec2> cells = cellsOfType(grid, type);
        if (cells.empty()) continue;
        const IntVec2 card = drawFrom(cells, chance);
        std::vector<IntVec2> twins = twinsOf(grid, grid.at(card)->number);
        std::erase(twins, card);
        if (twins.empty()) return {card};
        return {card, drawFrom(twins, chance)};
    }
    return {};
}

// Two pairs that lie A B A B along a border block each other.
std::vector<IntVec2> interlockedOnBorder(const BoardGrid& grid, engine::Random& chance) {
    using enum CubeMoveDirection;
    const std::pair<IntVec2, CubeMoveDirection> borders[] = {
        {{0, 0}, Down}, {{0, grid.cols() - 1}, Down}, {{0, 0}, Right}, {{grid.rows() - 1, 0}, Right}};
    for (const auto& [corner, along] : borders) {
        for (IntVec2 start = corner; grid.contains(start); start = stepped(start, along)) {
            std::array<const GridCard*, 4> line{};
            for (int i = 0; i < 4; ++i) line[size_t(i)] = grid.at(stepped(start, along, i));
            // Near the end of a border the four cells run off the board and give null, which rules
            // the start out.
            if (std::ranges::count(line, nullptr) > 0 || line[0]->type != Normal) continue;
            if (line[0]->number != line[2]->number || line[1]->number != line[3]->number) continue;
            // On a border that reads 5 8 5 8, a draw of 0 takes both 5s and a draw of 1 both 8s.
            const int pair = int(chance.below(2));
            return {stepped(start, along, pair), stepped(start, along, pair + 2)};
        }
    }
    return {};
}

// Cards are compared in reading order, so the first of the two is the upper or left one when they
// share a line. Only that first card has to be ordinary.
template <class Placed>
std::vector<IntVec2> firstTwins(const BoardGrid& grid, Placed placedSo) {
    const std::vector<IntVec2> cards = cellsWhere(grid, [](const GridCard&) { return true; });
    for (auto one = cards.begin(); one != cards.end(); ++one) {
        if (grid.at(*one)->type != Normal) continue;
        for (auto other = one + 1; other != cards.end(); ++other) {
            if (grid.at(*one)->number == grid.at(*other)->number && placedSo(*one, *other)) return {*one, *other};
        }
    }
    return {};
}

// Twins in the top row need a cell between them; in the left and right columns they may also
// touch. The unused random source keeps the signature that fireworkTargets calls the finders by.
std::vector<IntVec2> twinsOnBorder(const BoardGrid& grid, engine::Random&) {
    return firstTwins(grid, [&](IntVec2 a, IntVec2 b) {
        return (a.row == 0 && b.row == 0 && distanceBetween(a, b) >= 2) ||
               (a.col == b.col && (a.col == 0 || a.col == grid.cols() - 1));
    });
}

std::vector<IntVec2> twinsInLine(const BoardGrid& grid, engine::Random&) {
    return firstTwins(
        grid, [](IntVec2 a, IntVec2 b) { return (a.row == b.row || a.col == b.col) && distanceBetween(a, b) >= 2; });
}

std::vector<IntVec2> anyTwins(const BoardGrid& grid, engine::Random& chance) {
    const std::vector<IntVec2> cards = cellsWhere(grid, [](const GridCard&) { return true; });
    if (cards.empty()) return {};
    const std::vector<IntVec2> twins = twinsOf(grid, grid.at(drawFrom(cards, chance))->number);
    // A number held by one card gives the same cell twice at every draw, so for an ordinary card
    // only this limit ends the loop, and the answer is empty.
    for (int redraws = 0; redraws <= kMostRedraws; ++redraws) {
        const IntVec2 one = drawFrom(twins, chance), other = drawFrom(twins, chance);
        if (one != other) return {one, other};
        if (grid.at(one)->type != Normal) break;
    }
    return {};
}

}  // namespace

std::vector<CellMove> slide(BoardGrid& grid, IntVec2 from, IntVec2 to) {
    std::vector<CellMove> moved;
    if (from == to) return moved;
    const CubeMoveDirection direction = directionBetween(from, to);
    const int distance = distanceBetween(from, to);
    std::vector<GridCard> lifted;
    // The whole run is lifted before any card is put down. With cards on columns 2 and 3 moving
    // right by one, putting the first on column 3 straight away would overwrite the second.
    for (IntVec2 cell : movingRun(grid, from, direction)) {
        moved.push_back({cell, stepped(cell, direction, distance)});
        lifted.push_back(*grid.at(cell));
        grid.remove(cell);
    }
    for (size_t i = 0; i < moved.size(); ++i) grid.put(moved[i].to, lifted[i]);
    return moved;
}

// A BoxLock is not listed, so a match beside it leaves it alone.
std::vector<IntVec2> boxesBeside(const BoardGrid& grid, IntVec2 cell) {
    using enum CubeMoveDirection;
    std::vector<IntVec2> boxes;
    for (CubeMoveDirection side : {Up, Down, Left, Right}) {
        const GridCard* card = grid.at(stepped(cell, side));
        if (card && (card->type == Box || card->type == BoxStack)) boxes.push_back(stepped(cell, side));
    }
    return boxes;
}

MatchOutcome match(BoardGrid& grid, IntVec2 first, IntVec2 second, int merge, engine::Random& chance) {
    MatchOutcome outcome{.first = first, .second = second};
    // With either cell empty nothing is taken off, and the outcome only names the two cells.
    if (!grid.at(first) || !grid.at(second)) return outcome;
    // Copies, because both cards leave the grid now while their types and glue are still needed
    // below.
    std::array pair{*grid.at(first), *grid.at(second)};
    grid.remove(first);
    grid.remove(second);
    if (!grid.mode().special) return outcome;

    if (pair[0].type == Firework) launchRockets(grid, outcome, chance);
    // Taken after the rockets but before the pair's own glue goes. The pair has left the grid, so
    // its copies stand in on their two cells.
    outcome.glueAfterRockets = glueOf(grid, [&](IntVec2 cell) {
        return cell == first ? &pair[0] : cell == second ? &pair[1] : grid.at(cell);
    });
    // Vines wait for the rockets.
    const bool rocketsFly = !outcome.rocketTargets.empty();
    // Vines move here before the pair is unglued, so neighbours that are still glue cards are not
    // among the hosts.
    if (isVineStep(merge) && !rocketsFly) moveVines(grid, outcome, chance);
    hitBoxesBeside(grid, first, outcome);
    hitBoxesBeside(grid, second, outcome);
    if (grid.mode().matchBreaksWall) breakWallsBetween(grid, first, second, outcome);
    unglue(grid, first, pair[0], outcome);
    unglue(grid, second, pair[1], outcome);
    if (rocketsFly) {
        // Freed before the vines move: a vine that was hit no longer moves, and its card, like one
        // just unglued, can be a host.
        freeRocketTargets(grid, outcome);
        if (isVineStep(merge)) moveVines(grid, outcome, chance);
    }
    return outcome;
}

// Null for a card without glue; otherwise a pointer into this object's own list, good only while
// that list stands unchanged.
const GlueWorn::Card* GlueWorn::at(IntVec2 cell) const {
    const auto found = std::ranges::find(cards, cell, &Card::cell);
    return found == cards.end() ? nullptr : &*found;
}

GlueWorn glueOn(const BoardGrid& grid) {
    return glueOf(grid, [&](IntVec2 cell) { return grid.at(cell); });
}

// The partner's cell is read after the slide. When from and to are the same, nothing slides and
// the match follows at once.
MoveOutcome play(BoardGrid& grid, const Move& move, int merge, engine::Random& chance) {
    MoveOutcome outcome{.slid = slide(grid, move.from, move.to)};
    outcome.match = match(grid, move.to, move.partner, merge, chance);
    return outcome;
}

std::vector<IntVec2> loosen(BoardGrid& grid, IntVec2 cell) {
    MatchOutcome outcome;
    if (GridCard* card = grid.at(cell)) unglue(grid, cell, *card, outcome);
    return outcome.unglued;
}

HammerBlow strike(BoardGrid& grid, IntVec2 cell) {
    HammerBlow blow;
    GridCard* card = grid.at(cell);
    if (!card || !isBreakable(card->type)) return blow;
    blow.broken = card->type;
    // Goes whole, however many layers are left, unlike a stack hit by a match beside it.
    if (card->type == BoxStack) {
        blow.cardLeft = true;
        grid.remove(cell);
        return blow;
    }
    blow.unglued = loosen(grid, cell);
    // Loosening makes only glue cards ordinary; ice and vines are freed by this line.
    card->type = Normal;
    return blow;
}

void strikeWall(BoardGrid& grid, const BoardInfo& wall) { grid.removeWall(wall); }

// The order of the finders is the order of preference. Once the first two find nothing, only
// ordinary and firework cards are left, so the later ones look at how twins lie.
std::vector<IntVec2> fireworkTargets(const BoardGrid& grid, engine::Random& chance) {
    for (auto* find : {obstacle, flipCardAndTwin, interlockedOnBorder, twinsOnBorder, twinsInLine, anyTwins}) {
        if (std::vector<IntVec2> targets = find(grid, chance); !targets.empty()) return targets;
    }
    return {};
}

}  // namespace board_rules
