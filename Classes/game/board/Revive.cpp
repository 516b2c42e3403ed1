#include "game/board/Effects.h"
#include "game/board/GameMapLayer.h"
#include "game/board/rules/Redeal.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

// The cards go to the cells that the value has dealt them; their nodes stay where they are, for the revive to fly.
void placeDealt(CardGrid& cards, const std::vector<board_rules::CellMove>& moves) {
    std::vector<Ref<NumberCube>> lifted;
    for (const board_rules::CellMove& move : moves) lifted.push_back(cards.lift(move.from));
    for (size_t i = 0; i < moves.size(); ++i) cards.place(lifted[i], moves[i].to);
}

}  // namespace

void GameMapLayer::rebornGame(Callback done) {
    QHUtilities::playEffect("sound/washCard.mp3");
    if (QHUtilities::IsABTestV6_B()) {
        QHUtilities::runVibrate(this, 0, 5, 120, 10, 127);
        playOnceOn(gridNode, "spines/v6/fuhuo.skel", "animation", m_geometry.gridSize.centre())
            ->setScale(counterScale());
    }

    // From here the board's own animations cover the cards until they stand in their new cells.
    m_awaitsFlight = false;
    const Cubes cubes = getAllCubes();
    if (cubes.empty() && done) done();
    const Action gather = backIn(moveTo(0.5f, m_geometry.gridSize.centre()));
    for (NumberCube* cube : cubes) {
        const bool last = cube == cubes.back();
        addMapAnimate(cube, last ? sequence(gather, delay(0.3f), call([this, done] { spreadToHomes(done); })) : gather);
    }
}

void GameMapLayer::dealAnew() {
    placeDealt(m_cards, board_rules::redeal(value(), model().chance()).moves);
    m_awaitsFlight = true;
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
    const board_rules::Redeal deal = board_rules::redealOnce(value(), model().chance());
    placeDealt(m_cards, deal.moves);
    m_awaitsFlight = true;
    return deal.fair;
}
