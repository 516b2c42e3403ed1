/*
 * Plays a match on screen after the rules have already applied it to the board's value.
 * checkSelectedMerge_2 keeps a snapshot from before, lets the rules decide, and hands both to a
 * SpecialMerge. Its first steps take boxes and walls off the board's lists and note praise
 * positions, glue ends and sounds. finishSpecialMerge uses those notes once face-down flip cards
 * have turned up, so it must run last. Input stays locked until just before it.
 */
#include "game/board/special/SpecialMerge.h"
#include "game/board/Effects.h"
#include "game/board/GameMapLayer.h"
#include "game/board/Touches.h"
#include "game/board/special/WallPicture.h"
#include "game/model/CurrentGame.h"
#include "game/model/NewGamePlayManager.h"
#include "rules/QHUtilities.h"

namespace {

using enum CubeSpecialType;
using enum CubeSpecialAniType;

void moveVine(const CardGrid& cards, const std::vector<board_rules::CellMove>& vines) {
    if (vines.empty()) return;
    for (const auto& [from, to] : vines) {
        NumberCube *left = cards.at(from), *taken = cards.at(to);
        // Either card may have left the grid by now, as the vines can wait for rockets that lift
        // cards.
        if (!left || !taken) continue;
        taken->setCardSpecialType(Vine);
        taken->showCardSpecialAni(true, Appear);
        left->showCardSpecialAni(true, VineMove);
        left->setCardSpecialType(Normal);
    }
    // One sound serves for all the vines, and the early return above keeps it silent when none
    // moves.
    NewGamePlayManager::getInstance()->playTypeAniSound(Vine, VineMove, 0);
}

}  // namespace

bool GameMapLayer::checkSelectedMerge_2() {
    const NumberCube *selected = m_touches->selected(), *partner = m_touches->partner();
    if (!selected || !partner) return false;
    // The rules decide all that the match does, and the value takes it at once; the cards then show the way there.
    BoardGrid before = snapshot();
    const int count = board_rules::mergeOfRound(model().getOperateTimes(), model().getRoundOperatorTimes());
    // This changes the value itself, which is why the snapshot had to be taken first.
    auto outcome = board_rules::match(value(), selected->getCell(), partner->getCell(), count, model().chance());
    SpecialMerge merge{takePair(),
                       std::move(before),
                       std::move(outcome),
                       model().getRoundMergeDebuffTimes() == 0,
                       {m_cards, m_board, m_wallPictures, m_glueLinks, m_geometry, *this, *gridNode},
                       specialMergeHooks()};
    NumberCube* first = merge.cubes()[0];

    if (merge.firesRockets()) {
        // The vines are captured by value, since the last rocket hits after this function has
        // returned.
        merge.launchRockets([this, vines = merge.result().vines] {
            moveVine(m_cards, vines);
            Notifications::post(kNoticeSaveWanted);
        });
    } else {
        moveVine(m_cards, merge.result().vines);
    }
    // The pair's glue holds until it has gone.
    rebuildGlueLinks(merge.result().glueAfterRockets);
    // The three calls fill praisePositions in this order: boxes, the pair, walls.
    // markObstaclesOfPair also reads the links rebuilt just above, so the rebuild has to stay
    // ahead of it.
    merge.hitNeighbourBoxes();
    merge.markObstaclesOfPair();
    merge.breakWallsBetween();

    const std::array turning{merge.mustTurnUp(0), merge.mustTurnUp(1)};
    const auto turnUp = [cubes = merge.cubes(), turning] {
        for (size_t i = 0; i < cubes.size(); ++i) {
            if (turning[i]) cubes[i]->doFlipCardAni(true, false);
        }
    };
    // A pair with nothing to turn up gets an empty action and loses no half second.
    const Action reveal = turning[0] || turning[1] ? sequence(call(turnUp), delay(0.5f)) : Action();
    model().addBreakTouchCount();
    // The merge is copied here, after its steps have filled it; a copy taken earlier would lack
    // the removed boxes and the praise positions.
    first->run(sequence(reveal, call([merge] {
                            model().subBreakTouchCount();
                            merge.finishSpecialMerge();
                        })));
    return true;
}

Cells GameMapLayer::getAllRoundBox(int row, int col) const { return board_rules::boxesBeside(m_board, {row, col}); }

GlueAndWalls GameMapLayer::glueAndWalls() {
    return {.removeGlueConnections =
                [this](NumberCube* cube, float delay, const board_rules::GlueWorn& after) {
                    removeGlueConnections(cube, delay, after);
                },
            .updateAllMapGlues = [this] { updateAllMapGlues(); },
            .takeWall = [this](const BoardInfo& wall) { return takeWall(wall); }};
}

SpecialMerge::Board GameMapLayer::specialMergeHooks() {
    return {glueAndWalls(), [this] { return getMapAllDebuffCount(); }};
}

void SpecialMerge::launchRockets(const Callback& done) {
    rocketsLaunched = onFirewokMerged(pair.first()->getCell(), pair.second()->getCell(), done);
}

void SpecialMerge::hitNeighbourBoxes() {
    int leastLayers = INT_MAX;
    for (const auto& [cell, layersLeft] : outcome.boxes) {
        NumberCube* box = field.cards.at(cell);
        // The value has already lost the box, so its kind comes from the board before the match.
        if (kindAt(before, cell) == BoxStack) {
            box->setBoxStackNum(layersLeft, true);
            stackHit = true;
            leastLayers = std::min(leastLayers, layersLeft);
            // A stack with layers left stays on the board, while other boxes and empty stacks are
            // lifted now and smashed in finishSpecialMerge.
            if (layersLeft > 0) continue;
            praisePositions.push_back(box->getPosition());
        }
        removedBoxes.push_back(box);
        field.cards.lift(cell);
    }
    // A stack that only lost a layer is heard in any case; one that is gone is heard only while
    // obstacles have their own sounds. Stacks left with 2 and 0 layers give a least of 0 and so
    // sound 0; 2 and 1 give sound 1.
    if (stackHit && (leastLayers > 0 || ownSounds)) {
        NewGamePlayManager::getInstance()->playTypeAniSound(BoxStack, Break, std::min(leastLayers, 1));
    }
}

void SpecialMerge::markObstaclesOfPair() {
    for (size_t i = 0; i < pairKinds.size(); ++i) {
        if (isObstacle(pairKinds[i])) praisePositions.push_back(homeOf(field.geometry, cubes()[i]));
    }
    for (const GlueLink& link : field.glueLinks) {
        for (size_t i = 0; i < pairKinds.size(); ++i) {
            const NumberCube* cube = cubes()[i];
            if (!link.endsAt(cube->getCell())) continue;
            // Where only the neighbour wears the glue, this card has no strip to point at.
            praisePositions.push_back(isGlueType(pairKinds[i]) ? field.grid.toLocal(cube->getCardSpecialAniWorldPos())
                                                               : homeOf(field.geometry, cube));
            // finishSpecialMerge takes these off the board's count, which still includes the
            // pair's glue. A link that joins the two cards counts at both ends: of 5 on the board,
            // 3 remain.
            ++glueEnds;
        }
    }
}

// The walls crumble in the order they stood, which the praise follows.
void SpecialMerge::breakWallsBetween() {
    bool audible = ownSounds;
    // The board from before the match still lists the broken walls, in order.
    for (const BoardInfo& wall : before.walls()) {
        if (std::ranges::count(outcome.wallsBroken, wall) == 0) continue;
        if (WallPicture* picture = field.walls.take(wall)) {
            praisePositions.push_back(picture->getPosition());
            picture->crumble();
            // The exchange lets the first crumbling wall sound and silences the rest.
            if (std::exchange(audible, false)) QHUtilities::playEffect("sound/v14/board_broken.mp3");
        }
    }
}

void smashBox(Node& grid, const BoardGeometry& at, NumberCube* box) {
    box->showMergeAni(true);
    playMergeBurst(&grid, at, box->getCell(), 1);
    box->showCardSpecialAni(true, Break);
}

void SpecialMerge::finishSpecialMerge() const {
    pair.burst();
    // The pair's glue still stands, but will not outlast this merge.
    showMergeDebuffAni(board.getMapAllDebuffCount() - glueEnds);
    for (NumberCube* box : removedBoxes) smashBox(field.grid, field.geometry, box);

    for (NumberCube* cube : cubes()) cube->showCardSpecialAni(true, Break);
    // The pair makes one sound at most, that of the first card unless it is normal. A stack that
    // was hit has already taken its place.
    const CubeSpecialType broken = pairKinds[0] != Normal ? pairKinds[0] : pairKinds[1];
    if (broken != Normal && ownSounds && !stackHit)
        NewGamePlayManager::getInstance()->playTypeAniSound(broken, Break, 0);
    const board_rules::GlueWorn left = board_rules::glueOn(field.value);
    for (NumberCube* cube : cubes()) board.removeGlueConnections(cube, 0, left);
    board.updateAllMapGlues();

    // The capture dismisses the pair right here, even when the notice itself has to wait.
    const auto announce = [info = pair.dismiss()] { Notifications::post(kNoticeMergeEnd, info); };
    // Rockets hit after 0.7 seconds, so a second's delay lets them land before the merge is
    // announced. The wait runs on the board's node, as the pair has been dismissed.
    rocketsLaunched ? field.board.run(sequence(delay(1), call(announce))) : announce();
}
