#include "game/board/Effects.h"
#include "game/board/GameMapLayer.h"
#include "game/board/rules/MatchRule.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kMostDeals = 201;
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

    Cells m_cells;
    int m_alignedPairs;
    engine::Random& m_chance;
};

// Some card has a move, and no card's first move ends in a choice of partners.
bool isFairDeal(const BoardGrid& grid) {
    bool anyMove = false;
    for (int i = 0; i < grid.rows() * grid.cols(); ++i) {
        const IntVec2 cell{i / grid.cols(), i % grid.cols()};
        Cells targets, partners;
        if (!board_rules::canMerge(grid, cell, targets, partners, false)) continue;
        if (board_rules::partnersAfterSlide(grid, cell, targets.front()).size() > 1) return false;
        anyMove = true;
    }
    return anyMove;
}

}  // namespace

void GameMapLayer::rebornGame(Callback done) {
    QHUtilities::playEffect("sound/washCard.mp3");
    if (QHUtilities::IsABTestV6_B()) {
        QHUtilities::runVibrate(this, 0, 5, 120, 10, 127);
        playOnceOn(gridNode, "spines/v6/fuhuo.skel", "animation", m_geometry.gridSize.centre())
            ->setScale(counterScale());
    }

    const Cubes cubes = getAllCubes();
    if (cubes.empty() && done) done();
    const Action gather = backIn(moveTo(0.5f, m_geometry.gridSize.centre()));
    for (NumberCube* cube : cubes) {
        const bool last = cube == cubes.back();
        addMapAnimate(cube, last ? sequence(gather, delay(0.3f), call([this, done] { spreadToHomes(done); })) : gather);
    }
}

void GameMapLayer::dealAnew() {
    for (int deals = 0; deals < kMostDeals; ++deals) {
        if (CalcNewCubePos()) break;
    }
}

void GameMapLayer::spreadToHomes(const Callback& done) {
    const Cubes cubes = getAllCubes();
    for (NumberCube* cube : cubes) {
        addMapAnimate(cube, spawn(backOut(moveTo(0.5f, homeOf(cube))),
                                  sequence(delay(0.42f), call([this, cube] { restoreZ(cube); }),
                                           cube == cubes.back() ? call(done) : Action())));
    }
}

bool GameMapLayer::CalcNewCubePos() {
    const Cubes cubes = getAllCubes();
    std::map<int, Cubes> byNumber;
    std::map<const NumberCube*, GridCard> cards;
    for (NumberCube* cube : cubes) {
        byNumber[cube->getNumber()].push_back(cube);
        cards[cube] = *m_board.at(cube->getCell());
        m_board.remove(cube->getCell());
        m_cards.lift(cube->getCell());
    }
    const auto put = [&](NumberCube* cube, IntVec2 cell) {
        m_board.put(cell, cards.at(cube));
        m_cards.place(cube, cell);
    };

    FreeCells free(m_geometry.rows, m_geometry.cols, std::ssize(cubes) / kCardsPerAlignedPair, model().chance());
    for (size_t next = 0; next < cubes.size(); next += 2) {
        for (const auto& [number, twins] : byNumber) {
            if (next + 1 >= twins.size()) continue;
            put(twins[next], free.takeAny());
            put(twins[next + 1], free.takeForTwinOf(twins[next]->getCell()));
        }
    }
    for (const auto& [number, twins] : byNumber) {
        if (twins.size() % 2 == 1) put(twins.back(), free.takeAny());
    }
    return isFairDeal(snapshot());
}
