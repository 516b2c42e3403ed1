#include "data/GameConstants.h"
#include "data/GameDataService.h"
#include "game/board/GameMapLayer.h"
#include "game/board/rules/MatchRule.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kGhostOpacity = 200;
constexpr float kGhostRestSeconds = 1;
constexpr int kStagesWithFinger = 5;

// On screen; the smaller the cards, the smaller the finger.
float tipFingerScale() {
    if (model().getIsNewSpecialGamePlay()) return model().getIsEasyNewGamePlayModel() ? 0.55f : 0.4f;
    return model().getShouldGuide() ? 0.7f : 0.7f - 0.15f * model().getGamePlayModel();
}

}  // namespace

bool GameMapLayer::showMergeTips(IntVec2 from, IntVec2 to, bool blink) {
    const bool pairMode = from != kNoCell && to != kNoCell;
    const BoardGrid grid = snapshot();
    for (NumberCube* cube : from == kNoCell ? getAllCubes() : cubesAt({from})) {
        const IntVec2 cell = cube->getCell();
        Cells targets, partnerCells;
        if (!board_rules::canMerge(grid, cell, targets, partnerCells, pairMode)) continue;

        for (IntVec2 target : targets) {
            const Cells partners = board_rules::partnersAfterSlide(grid, cell, target);
            if (pairMode && (target == cell || std::ranges::count(partners, to) == 0)) continue;
            if (target == cell) {
                for (NumberCube* partner : cubesAt(partners)) partner->showHintAni(blink);
                cube->showHintAni(blink);
            } else {
                tipPartnerCells.insert(tipPartnerCells.end(), partners.begin(), partners.end());
                showMoveMergeTips(getAllMoveDirectionCubes(cube, directionBetween(cell, target)), cell, target);
            }
            return true;
        }
    }
    return false;
}

void GameMapLayer::showMoveMergeTips(const Cubes& run, IntVec2 from, IntVec2 to) {
    lightTipPartners(false);
    const Vec2 travel = cellCentre(to) - cellCentre(from);
    const float seconds = std::clamp(travel.length() / 100 * 0.3f, 0.5f, 1.0f);
    const bool withFinger =
        model().getShouldGuide() || GameDataService::getGameInstance()->getTotalOverStageNum() <= kStagesWithFinger;

    for (const NumberCube* cube : run) {
        NumberCube* ghost = addGhost(cube);
        const bool leads = cube == run.front();
        const auto light = [this, ghost, leads](bool lit) {
            return !leads ? Action() : call([this, ghost, lit] {
                ghost->showSelect(lit);
                ghost->showTipsBottomMask(lit);
                lightTipPartners(lit);
            });
        };
        const Vec2 start = homeOf(cube);
        ghost->run(forever(sequence(moveTo(seconds, start + travel), light(true), delay(kGhostRestSeconds),
                                    light(false), place(start))));
        if (leads && withFinger) addTipFinger(start, start + travel, seconds);
    }
}

NumberCube* GameMapLayer::addGhost(const NumberCube* cube) {
    auto* ghost = NumberCube::create(cube->getNumber(), NumberCube::kPlayerMaterial, cube->getRow(), cube->getCol());
    const int z = kEffectZ + (QHUtilities::IsABTestV1_C() ? cube->getRow() : 0);
    gridNode->add(ghost, {.at = cube->getPosition(), .z = z, .name = "ghost"});
    if (model().getIsNewSpecialGamePlay()) {
        ghost->setCardSpecialType(cube->getSpecialType());
        ghost->setBoxStackNum(cube->getBoxStackNum(), true);
        ghost->showCardSpecialAni(true, CubeSpecialAniType::Idle);
        ghost->setCardSpecialAniOpcity(kGhostOpacity);
    }
    ghost->setCascadeOpacity(true);
    ghost->setSpNumberOpcity(kGhostOpacity);
    tipGhostCubes.push_back(ghost);
    return ghost;
}

void GameMapLayer::addTipFinger(Vec2 start, Vec2 end, float seconds) {
    if (tipFinger) tipFinger->removeFromParent();
    tipFinger =
        gridNode->add(Sprite::create(kAssetRoot + "clickFinger.png"), {.at = start - Vec2{0, 10},
                                                                       .z = m_geometry.rows * m_geometry.cols + 700,
                                                                       .anchor = anchor::kTop,
                                                                       .scale = tipFingerScale() * counterScale()});
    tipFinger->run(forever(sequence(moveTo(seconds, end), delay(kGhostRestSeconds), place(start))));
}

void GameMapLayer::lightTipPartners(bool lit) {
    for (NumberCube* partner : cubesAt(tipPartnerCells)) partner->showSelect(lit);
}

void GameMapLayer::clearMoveMergeTips() {
    for (NumberCube* ghost : std::exchange(tipGhostCubes, {})) ghost->removeFromParent();
    if (Sprite* finger = std::exchange(tipFinger, nullptr)) finger->removeFromParent();
    lightTipPartners(false);
    tipPartnerCells.clear();
    bgMask->setVisible(false);
    for (NumberCube* cube : getAllCubes()) restoreZ(cube);
}

// Two equal cards tapped in vain, A, B, A, B: the player is shown how to bring them together.
bool GameMapLayer::checkAllLastCubes() {
    if (lastErrorCells.size() != 4) return false;
    const IntVec2 a = lastErrorCells[0], b = lastErrorCells[1];
    if (lastErrorCells[2] != a || lastErrorCells[3] != b) return false;
    if (!cubeAt(a) || !cubeAt(b) || cubeAt(a)->getNumber() != cubeAt(b)->getNumber()) return false;
    if (!showMergeTips(a, b, false) && !showMergeTips(b, a, false)) return false;

    model().setIsTiping(true);
    auto* player = GameDataService::getGameInstance();
    player->setErrorAutoTipsTimes(player->getErrorAutoTipsTimes() + 1);
    return true;
}
