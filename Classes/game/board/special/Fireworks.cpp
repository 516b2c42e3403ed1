#include "common/sprites/RocketSprite.h"
#include "game/board/GameMapLayer.h"
#include "game/board/special/SpecialMerge.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

using enum CubeSpecialType;

constexpr float kFlightSeconds = 0.7f;

ParticleSystem* addBlast(Node* parent, Vec2 at) {
    auto* blast = ParticleSystem::create("particles/v14/particle_huojian.plist");
    if (!blast) return nullptr;
    blast->setRemoveWhenFinished(true);
    blast->setBlend(Blend::Additive);
    return parent->add(blast, {.at = at, .z = BoardGeometry::kEffectZ});
}

}  // namespace

bool SpecialMerge::onFirewokMerged(IntVec2 first, IntVec2 second, const Callback& done) const {
    const std::vector<board_rules::MatchOutcome::RocketHit>& hits = outcome.rocketTargets;
    // With nothing to fly at, not even on a board that the pair has left empty, the merge goes on at once.
    if (field.cards.all().empty() || hits.empty()) {
        done();
        return false;
    }

    for (const auto& [cell, stays] : hits) {
        NumberCube* target = field.cards.at(cell);
        board.removeGlueConnections(target, 0.8f, outcome.glueAfterRockets);
        if (!stays) field.cards.lift(cell);

        const bool isLast = cell == hits.back().cell;
        const auto hit = [card = Ref<NumberCube>(target), stays, isLast, done] {
            if (stays) {
                card->showCardSpecialAni(true, CubeSpecialAniType::Break);
                card->setCardSpecialType(Normal);
            } else {
                card->removeFromParent();
            }
            if (isLast) done();
            model().subBreakTouchCount();
        };
        model().addBreakTouchCount();
        showFireworks(field.geometry.cellCentre(cell == hits.front().cell ? first : second),
                      homeOf(field.geometry, target), hit, isLast);
    }
    return true;
}

void SpecialMerge::showFireworks(Vec2 from, Vec2 to, Callback hit, bool isLast) const {
    const Action explode = call([grid = &field.grid, to, isLast, hit = std::move(hit)] {
        addBlast(grid, to);
        if (auto* stars = addBlast(grid, to)) stars->setPicture("particles/v14/particle_huojian2.png");
        if (isLast) QHUtilities::playEffect("sound/cubeBreak.mp3");
        hit();
    });
    if (isLast) QHUtilities::playEffect("sound/rocket.mp3");
    auto* rocket = field.grid.add(RocketSprite::create("plexory/v14/huojian1.png", "particles/v14/t_1.plist"),
                                  {.at = from, .z = BoardGeometry::kEffectZ});
    rocket ? rocket->startFly(to, kFlightSeconds, explode) : field.board.run(sequence(delay(kFlightSeconds), explode));
}

// Rockets go where they help most. Asking draws from a copy of the game's chance, which goes on as it was: the rockets
// that fly take their targets from the match.
Cells GameMapLayer::getFireDestroyCubes() const {
    engine::Random chance = model().chance();
    return board_rules::fireworkTargets(snapshot(), chance);
}
