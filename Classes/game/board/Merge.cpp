#include "data/GameDataService.h"
#include "game/board/GameMapLayer.h"
#include "game/board/rules/Moves.h"
#include "game/model/CurrentGame.h"
#include "platform/ZPPlugin.h"
#include "rules/QHUtilities.h"

void GameMapLayer::checkSelectedMerge() {
    if (model().getIsNewSpecialGamePlay()) {
        checkSelectedMerge_2();
        return;
    }
    if (!selectedCube || !partnerCube) return;
    // Nothing but the pair leaves in normal play, and nothing is drawn.
    board_rules::match(m_board, selectedCube->getCell(), partnerCube->getCell(), 0, gameRandom());
    const Pair pair = takeSelectedPair();
    burstPair(pair);
    Notifications::post(kNoticeMergeEnd, dismissPair(pair));
}

GameMapLayer::Pair GameMapLayer::takeSelectedPair() {
    if (model().getShouldGuide()) guideCubes.clear();
    if (m_overlay.veil()) GameDataService::getGameInstance()->setGameGuideForceMerge(true);
    closeChoice();
    clearHintAnimate();

    Pair pair{std::exchange(selectedCube, nullptr), std::exchange(partnerCube, nullptr)};
    for (NumberCube* cube : {pair.first, pair.second}) {
        cube->showSelect(true);
        emptyCell(cube->getCell());
    }
    model().setIsTiping(false);
    return pair;
}

void GameMapLayer::burstPair(const Pair& pair) {
    for (NumberCube* cube : {pair.first, pair.second}) showMergeAni(cube->getCell(), cube->getNumber());

    const int number = pair.first->getNumber();
    if (!model().isCollectCards() || !model().addCollectCardNum(number, 2)) return;
    NumberCube* slot = m_collectBar.slotFor(number);
    const Vec2 target = slot ? slot->worldPosition() : Vec2{};
    showCollectCardParticles(gridNode->toWorld(homeOf(pair.first)), target, {});
    showCollectCardParticles(gridNode->toWorld(homeOf(pair.second)), target, [this] { updateTopCollectCards(); });
    updateMapCollectCardColor();
    QHUtilities::playEffect("sound/collectCardsLizi.mp3");
}

MergeEndInfo GameMapLayer::dismissPair(const Pair& pair) {
    for (NumberCube* cube : {pair.first, pair.second}) {
        cube->setCubeType(CubeType::None);
        cube->showMergeAni(true);
    }
    model().setMergeCount(model().getMergeCount() + 2);

    const IntVec2 first = pair.first->getCell(), second = pair.second->getCell();
    showMergeLineAni(first, second);
    if (QHUtilities::IsABTestV6_B() && GameDataService::getGameInstance()->IsVibrate()) {
        ZPPlugin::vibrate(10, m_drag.isCubeMoved ? 255 : 204);
    }
    QHUtilities::playEffect("sound/synthesis2.mp3");

    MergeEndInfo info{.firstPos = getGridWorldPos(first.row, first.col),
                      .secondPos = getGridWorldPos(second.row, second.col),
                      .mergeValue = static_cast<float>(m_drag.movedCells + distanceBetween(first, second))};
    if (model().getIsGameAutoMerge()) {
        info.firstCell = first;
        info.secondCell = second;
        info.cardNumber = pair.first->getNumber();
    }
    return info;
}
