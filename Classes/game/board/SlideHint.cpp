/*
 * Plays a looping hint: ghosts of a run of cards slide from their cells by a common distance,
 * rest, and jump back, with the partner cards lit during the rest. Partners are registered through
 * addPartners and looked up afresh at each lighting. show adds ghosts without removing earlier
 * ones, so clear belongs between two hints.
 */
#include "game/board/SlideHint.h"

#include "data/GameConstants.h"
#include "game/board/GameMapLayer.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kGhostOpacity = 200;
constexpr float kGhostRestSeconds = 1;

}  // namespace

void SlideHint::addPartners(const std::vector<IntVec2>& cells) {
    tipPartnerCells.insert(tipPartnerCells.end(), cells.begin(), cells.end());
}

void SlideHint::show(Node* grid, const std::vector<NumberCube*>& run, IntVec2 from, IntVec2 to, float fingerScale) {
    lightPartners(false);
    const Vec2 travel = m_geometry.cellCentre(to) - m_geometry.cellCentre(from);
    // 0.3 seconds per 100 units, held between 0.5 and 1: a distance of 100 gives 0.3 and is raised
    // to 0.5, 250 gives 0.75, and 400 gives 1.2 and is cut to 1.
    const float seconds = std::clamp(travel.length() / 100 * 0.3f, 0.5f, 1.0f);

    for (const NumberCube* cube : run) {
        NumberCube* ghost = addGhost(grid, cube);
        // Only the first ghost switches the lights, so the partners change once per round however
        // long the run is.
        const bool leads = cube == run.front();
        const auto light = [this, ghost, leads](bool lit) {
            return !leads ? Action() : call([this, ghost, lit] {
                ghost->showSelect(lit);
                ghost->showTipsBottomMask(lit);
                lightPartners(lit);
            });
        };
        // Each round restarts from the cell's centre, although the ghost first appears where the
        // card itself stands.
        const Vec2 start = m_geometry.cellCentre(cube->getCell());
        ghost->run(forever(sequence(moveTo(seconds, start + travel), light(true), delay(kGhostRestSeconds),
                                    light(false), place(start))));
        if (leads && fingerScale > 0) addFinger(grid, start, start + travel, seconds, fingerScale);
    }
}

NumberCube* SlideHint::addGhost(Node* grid, const NumberCube* cube) {
    auto* ghost = NumberCube::create(cube->getNumber(), NumberCube::kPlayerMaterial, cube->getRow(), cube->getCol());
    // In this variant ghosts of higher row numbers are drawn over those of lower ones.
    const int z = GameMapLayer::kEffectZ + (QHUtilities::IsABTestV1_C() ? cube->getRow() : 0);
    grid->add(ghost, {.at = cube->getPosition(), .z = z, .name = "ghost"});
    if (model().getIsNewSpecialGamePlay()) {
        ghost->setCardSpecialType(cube->getSpecialType());
        ghost->setBoxStackNum(cube->getBoxStackNum(), true);
        ghost->showCardSpecialAni(true, CubeSpecialAniType::Idle);
        // Has to follow showCardSpecialAni, because the opacity reaches only a skeleton that
        // already exists.
        ghost->setCardSpecialAniOpcity(kGhostOpacity);
    }
    ghost->setCascadeOpacity(true);
    ghost->setSpNumberOpcity(kGhostOpacity);
    tipGhostCubes.push_back(ghost);
    return ghost;
}

void SlideHint::addFinger(Node* grid, Vec2 start, Vec2 end, float seconds, float scale) {
    // One finger at a time: a later call replaces the earlier one.
    if (tipFinger) tipFinger->removeFromParent();
    tipFinger = grid->add(Sprite::create(kAssetRoot + "clickFinger.png"), {.at = start - Vec2{0, 10},
                                                                           .z = m_geometry.rows * m_geometry.cols + 700,
                                                                           .anchor = anchor::kTop,
                                                                           .scale = scale});
    tipFinger->run(forever(sequence(moveTo(seconds, end), delay(kGhostRestSeconds), place(start))));
}

void SlideHint::lightPartners(bool lit) {
    // Cells are kept rather than cards, so no pointer to a card that has since left the board is
    // used.
    for (NumberCube* partner : m_cardsOn(tipPartnerCells)) partner->showSelect(lit);
}

void SlideHint::clear() {
    // The ghosts' loops capture this object, so they must be gone before it is; removing the
    // leader also stops the lights from coming on again.
    for (NumberCube* ghost : std::exchange(tipGhostCubes, {})) ghost->removeFromParent();
    if (Sprite* finger = std::exchange(tipFinger, nullptr)) finger->removeFromParent();
    // Must precede the clearing of the cells, which are the only record of what is lit.
    lightPartners(false);
    tipPartnerCells.clear();
}
