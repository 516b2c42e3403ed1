/*
 * Finds one possible merge and points it out. showMergeTips tests cards against a snapshot of the
 * board and stops at the first move that fits: cards that match where they stand blink, while a
 * match that needs a slide goes through showMoveMergeTips to m_slideHint.
 */
#include "data/GameConstants.h"
#include "data/GameDataService.h"
#include "game/board/GameMapLayer.h"
#include "game/board/rules/MatchRule.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kStagesWithFinger = 5;

// On screen; the smaller the cards, the smaller the finger.
float tipFingerScale() {
    if (model().getIsNewSpecialGamePlay()) return model().getIsEasyNewGamePlayModel() ? 0.55f : 0.4f;
    // While not guiding, a play model of 2 gives 0.7 - 0.3 = 0.4.
    return model().getShouldGuide() ? 0.7f : 0.7f - 0.15f * model().getGamePlayModel();
}

}  // namespace

// With `from` alone only that card is tried; with both cells the hint must join exactly those two.
// False means nothing was shown.
bool GameMapLayer::showMergeTips(IntVec2 from, IntVec2 to, bool blink) {
    const bool pairMode = from != kNoCell && to != kNoCell;
    const BoardGrid grid = snapshot();
    for (NumberCube* cube : from == kNoCell ? getAllCubes() : m_cards.onCells({from})) {
        const IntVec2 cell = cube->getCell();
        Cells targets, partnerCells;
        if (!board_rules::canMerge(grid, cell, targets, partnerCells, pairMode)) continue;

        for (IntVec2 target : targets) {
            const Cells partners = board_rules::partnersAfterSlide(grid, cell, target);
            // For a given pair a match in place is passed over, and a slide counts only if `to` is
            // among the partners it would reach.
            if (pairMode && (target == cell || std::ranges::count(partners, to) == 0)) continue;
            if (target == cell) {
                for (NumberCube* partner : m_cards.onCells(partners)) partner->showHintAni(blink);
                cube->showHintAni(blink);
            } else {
                m_slideHint.addPartners(partners);
                showMoveMergeTips(getAllMoveDirectionCubes(cube, directionBetween(cell, target)), cell, target);
            }
            return true;
        }
    }
    return false;
}

void GameMapLayer::showMoveMergeTips(const Cubes& run, IntVec2 from, IntVec2 to) {
    // Five finished stages still bring the finger, six do not unless the guide is on.
    const bool withFinger =
        model().getShouldGuide() || GameDataService::getGameInstance()->getTotalOverStageNum() <= kStagesWithFinger;
    m_slideHint.show(gridNode, run, from, to, withFinger ? tipFingerScale() * counterScale() : 0);
}

void GameMapLayer::clearMoveMergeTips() {
    m_slideHint.clear();
    bgMask->setVisible(false);
    for (NumberCube* cube : getAllCubes()) restoreZ(cube);
}
