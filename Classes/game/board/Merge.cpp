#include "data/GameDataService.h"
#include "game/board/PairMerge.h"
#include "game/board/Touches.h"
#include "game/board/rules/Moves.h"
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
    const PairMerge pair{*this};
    pair.burst();
    Notifications::post(kNoticeMergeEnd, pair.dismiss());
}

GameMapLayer::PairMerge::PairMerge(GameMapLayer& board) : board(board) {
    if (model().getShouldGuide()) board.guideCubes.clear();
    if (board.m_overlay.veil()) GameDataService::getGameInstance()->setGameGuideForceMerge(true);
    board.m_touches->closeChoice();
    board.clearHintAnimate();

    std::tie(m_first, m_second) = board.m_touches->takePair();
    for (NumberCube* cube : {m_first, m_second}) {
        cube->showSelect(true);
        board.m_cards.empty(cube->getCell());
    }
    model().setIsTiping(false);
}

void GameMapLayer::PairMerge::burst() const {
    for (NumberCube* cube : {m_first, m_second}) board.showMergeAni(cube->getCell(), cube->getNumber());

    const int number = m_first->getNumber();
    if (!model().isCollectCards() || !model().addCollectCardNum(number, 2)) return;
    NumberCube* slot = board.m_hud->collectBar().slotFor(number);
    const Vec2 target = slot ? slot->worldPosition() : Vec2{};
    board.showCollectCardParticles(board.gridNode->toWorld(board.homeOf(m_first)), target, {});
    board.showCollectCardParticles(board.gridNode->toWorld(board.homeOf(m_second)), target,
                                   [&board = board] { board.updateTopCollectCards(); });
    board.updateMapCollectCardColor();
    QHUtilities::playEffect("sound/collectCardsLizi.mp3");
}

MergeEndInfo GameMapLayer::PairMerge::dismiss() const {
    for (NumberCube* cube : {m_first, m_second}) {
        cube->setCubeType(CubeType::None);
        cube->showMergeAni(true);
    }
    model().setMergeCount(model().getMergeCount() + 2);

    const IntVec2 first = m_first->getCell(), second = m_second->getCell();
    board.showMergeLineAni(first, second);
    const DragState& drag = board.m_touches->drag();
    if (QHUtilities::IsABTestV6_B() && GameDataService::getGameInstance()->IsVibrate()) {
        ZPPlugin::vibrate(10, drag.isCubeMoved ? 255 : 204);
    }
    QHUtilities::playEffect("sound/synthesis2.mp3");

    MergeEndInfo info{.firstPos = board.getGridWorldPos(first.row, first.col),
                      .secondPos = board.getGridWorldPos(second.row, second.col),
                      .mergeValue = static_cast<float>(drag.movedCells + distanceBetween(first, second))};
    if (model().getIsGameAutoMerge()) {
        info.firstCell = first;
        info.secondCell = second;
        info.cardNumber = m_first->getNumber();
    }
    return info;
}
