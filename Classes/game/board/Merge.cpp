/*
 * Carries out the merge of the two cards chosen by touch. checkSelectedMerge has takePair close
 * the choice and build a PairMerge, whose constructor lifts both cards off the grid; burst then
 * plays the effects, and dismiss sends the cards away and returns what is posted as
 * kNoticeMergeEnd. The new special play takes its own path, checkSelectedMerge_2.
 */
#include "data/GameDataService.h"
#include "game/board/Effects.h"
#include "game/board/GameMapLayer.h"
#include "game/board/PairMerge.h"
#include "game/board/Touches.h"
#include "game/board/rules/Moves.h"
#include "game/board/top/BoardHud.h"
#include "game/model/CurrentGame.h"
#include "platform/ZPPlugin.h"
#include "rules/QHUtilities.h"

void GameMapLayer::checkSelectedMerge() {
    if (model().getIsNewSpecialGamePlay()) {
        checkSelectedMerge_2();
        return;
    }
    const NumberCube *selected = m_touches->selected(), *partner = m_touches->partner();
    if (!selected || !partner) return;
    // Nothing but the pair leaves in normal play, and nothing is drawn.
    board_rules::match(value(), selected->getCell(), partner->getCell(), 0, model().chance());
    const PairMerge pair = takePair();
    pair.burst();
    Notifications::post(kNoticeMergeEnd, pair.dismiss());
}

// The veil is looked at while the choice is still open, and the pair is taken from m_touches only
// after closeChoice.
PairMerge GameMapLayer::takePair() {
    if (model().getShouldGuide()) guideCubes.clear();
    if (m_overlay.veil()) GameDataService::getGameInstance()->setGameGuideForceMerge(true);
    m_touches->closeChoice();
    clearHintAnimate();
    return {m_touches->takePair(), m_cards, m_geometry, *gridNode, *m_hud, m_touches->drag()};
}

PairMerge::PairMerge(std::pair<Ref<NumberCube>, Ref<NumberCube>> pair, CardGrid& cards, const BoardGeometry& geometry,
                     Node& gridNode, BoardHud& hud, const DragState& drag)
    : m_first(std::move(pair.first)),
      m_second(std::move(pair.second)),
      m_geometry(geometry),
      m_gridNode(gridNode),
      m_hud(hud),
      m_drag(drag) {
    for (NumberCube* cube : {m_first, m_second}) {
        cube->showSelect(true);
        // burst and dismiss still ask the cards for their cells afterwards, so lifting must leave
        // a card's own row and column alone.
        cards.lift(cube->getCell());
    }
    model().setIsTiping(false);
}

void PairMerge::burst() const {
    for (NumberCube* cube : {m_first, m_second})
        playMergeBurst(&m_gridNode, m_geometry, cube->getCell(), cube->getNumber());

    const int number = m_first->getNumber();
    // The count goes up by 2, one for each card, and only in a collecting game; when
    // addCollectCardNum returns false there are no flying particles.
    if (!model().isCollectCards() || !model().addCollectCardNum(number, 2)) return;
    NumberCube* slot = m_hud.collectBar().slotFor(number);
    // Without a slot for this number the particles head for the zero point.
    const Vec2 target = slot ? slot->worldPosition() : Vec2{};
    m_hud.showCollectCardParticles(m_gridNode.toWorld(homeOf(m_geometry, m_first)), target, {});
    // Only the second flight carries the callback, so the top bar is refreshed once for the pair.
    m_hud.showCollectCardParticles(m_gridNode.toWorld(homeOf(m_geometry, m_second)), target,
                                   [&hud = m_hud] { hud.updateTopCollectCards(); });
    m_hud.updateMapCollectCardColor();
    QHUtilities::playEffect("sound/collectCardsLizi.mp3");
}

MergeEndInfo PairMerge::dismiss() const {
    for (NumberCube* cube : {m_first, m_second}) {
        cube->setCubeType(CubeType::None);
        // True makes each card remove itself when its animation ends.
        cube->showMergeAni(true);
    }
    // Counts cards, not pairs: 10 becomes 12.
    model().setMergeCount(model().getMergeCount() + 2);

    const IntVec2 first = m_first->getCell(), second = m_second->getCell();
    drawMergeLine(&m_gridNode, m_geometry, first, second);
    if (QHUtilities::IsABTestV6_B() && GameDataService::getGameInstance()->IsVibrate()) {
        ZPPlugin::vibrate(10, m_drag.isCubeMoved ? 255 : 204);
    }
    QHUtilities::playEffect("sound/synthesis2.mp3");

    // `mergeValue` adds the cells dragged to the distance left between the cards: 3 moved and 2
    // apart give 5.
    MergeEndInfo info{.firstPos = m_gridNode.toWorld(m_geometry.cellCentre(first)),
                      .secondPos = m_gridNode.toWorld(m_geometry.cellCentre(second)),
                      .mergeValue = static_cast<float>(m_drag.movedCells + distanceBetween(first, second))};
    // Outside auto merge these three fields keep their defaults.
    if (model().getIsGameAutoMerge()) {
        info.firstCell = first;
        info.secondCell = second;
        info.cardNumber = m_first->getNumber();
    }
    return info;
}
