#include "game/board/GameMapLayer.h"
#include "game/board/rules/Moves.h"
#include "game/board/special/WallPicture.h"
#include "game/model/CurrentGame.h"
#include "game/model/NewGamePlayManager.h"
#include "rules/QHUtilities.h"

namespace {

using enum CubeSpecialType;
using enum CubeSpecialAniType;

bool isFaceDown(const NumberCube* cube) {
    return (cube->getSpecialType() == Flip || cube->getSpecialType() == FlipLock) && !cube->isFaceUp();
}

}  // namespace

// What a merge has done to the grid, kept until its effects are shown.
struct GameMapLayer::SpecialMerge {
    board_rules::MatchOutcome outcome;
    Pair pair;
    bool rocketsLaunched = false;
    // Until the round's first praise an obstacle breaks with its own sound; from then on the praise is heard instead.
    bool ownSounds = false;
    bool stackHit = false;
    std::vector<Ref<NumberCube>> removedBoxes{};
    // One for each obstacle removed.
    std::vector<Vec2> praisePositions{};
    int glueEnds = 0;

    std::array<NumberCube*, 2> cubes() const { return {pair.first, pair.second}; }
};

bool GameMapLayer::checkSelectedMerge_2() {
    if (!selectedCube || !partnerCube) return false;
    // The rules decide all that the match does; the cards then show it.
    BoardGrid grid = snapshot();
    const int count = board_rules::mergeOfRound(model().getOperateTimes(), model().getRoundOperatorTimes());
    SpecialMerge merge{
        .outcome = board_rules::match(grid, selectedCube->getCell(), partnerCube->getCell(), count, gameRandom()),
        .pair = takeSelectedPair(),
        .ownSounds = model().getRoundMergeDebuffTimes() == 0};
    NumberCube *first = merge.pair.first, *second = merge.pair.second;

    if (first->getSpecialType() == Firework) {
        const auto done = [this, vines = merge.outcome.vines] {
            moveVine(vines);
            Notifications::post(kNoticeSaveWanted);
        };
        merge.rocketsLaunched = onFirewokMerged(first->getCell(), second->getCell(), merge.outcome.rocketTargets, done);
    } else {
        moveVine(merge.outcome.vines);
    }
    updateAllMapGlues();
    hitNeighbourBoxes(merge);
    markObstaclesOfPair(merge);
    breakWallsBetween(merge);
    // The walls' pictures follow the board's list, and so the board takes the rule's answer only now.
    m_board = grid;

    const auto turnUp = [cubes = merge.cubes()] {
        for (NumberCube* cube : cubes) {
            if (isFaceDown(cube)) cube->doFlipCardAni(true, false);
        }
    };
    const Action reveal = isFaceDown(first) || isFaceDown(second) ? sequence(call(turnUp), delay(0.5f)) : Action();
    model().addBreakTouchCount();
    first->run(sequence(reveal, call([this, merge] {
                            model().subBreakTouchCount();
                            finishSpecialMerge(merge);
                        })));
    return true;
}

Cells GameMapLayer::getAllRoundBox(int row, int col) const { return board_rules::boxesBeside(m_board, {row, col}); }

void GameMapLayer::hitNeighbourBoxes(SpecialMerge& merge) {
    int leastLayers = INT_MAX;
    for (const auto& [cell, layersLeft] : merge.outcome.boxes) {
        NumberCube* box = cubeAt(cell);
        if (box->getSpecialType() == BoxStack) {
            box->setBoxStackNum(layersLeft, true);
            merge.stackHit = true;
            leastLayers = std::min(leastLayers, layersLeft);
            if (layersLeft > 0) continue;
            merge.praisePositions.push_back(box->getPosition());
        }
        merge.removedBoxes.push_back(box);
        emptyCell(cell);
    }
    if (merge.stackHit && (leastLayers > 0 || merge.ownSounds)) {
        NewGamePlayManager::getInstance()->playTypeAniSound(BoxStack, Break, std::min(leastLayers, 1));
    }
}

void GameMapLayer::markObstaclesOfPair(SpecialMerge& merge) const {
    for (const NumberCube* cube : merge.cubes()) {
        if (cube->getSpecialType() != Normal && !cube->isGlueType()) merge.praisePositions.push_back(homeOf(cube));
    }
    for (const GlueLink& link : m_glueLinks) {
        for (const NumberCube* cube : merge.cubes()) {
            if (!link.endsAt(cube->getCell())) continue;
            // Where only the neighbour wears the glue, this card has no strip to point at.
            merge.praisePositions.push_back(cube->isGlueType() ? gridNode->toLocal(cube->getCardSpecialAniWorldPos())
                                                               : homeOf(cube));
            ++merge.glueEnds;
        }
    }
}

void GameMapLayer::breakWallsBetween(SpecialMerge& merge) {
    bool audible = merge.ownSounds;
    for (size_t i = 0; i < m_board.walls().size();) {
        if (std::ranges::count(merge.outcome.wallsBroken, m_board.walls()[i]) == 0) {
            ++i;
        } else if (WallPicture* picture = takeWall(i)) {
            merge.praisePositions.push_back(picture->getPosition());
            picture->crumble();
            if (std::exchange(audible, false)) QHUtilities::playEffect("sound/v14/board_broken.mp3");
        }
    }
}

void GameMapLayer::smashBox(NumberCube* box) {
    box->showMergeAni(true);
    showMergeAni(box->getCell(), 1);
    box->showCardSpecialAni(true, Break);
}

void GameMapLayer::finishSpecialMerge(const SpecialMerge& merge) {
    burstPair(merge.pair);
    // The pair's glue still stands, but will not outlast this merge.
    showMergeDebuffAni(merge.praisePositions, getMapAllDebuffCount() - merge.glueEnds);
    for (NumberCube* box : merge.removedBoxes) smashBox(box);

    CubeSpecialType broken = Normal;
    for (NumberCube* cube : merge.cubes()) {
        cube->showCardSpecialAni(true, Break);
        if (broken == Normal) broken = cube->getSpecialType();
    }
    if (broken != Normal && merge.ownSounds && !merge.stackHit)
        NewGamePlayManager::getInstance()->playTypeAniSound(broken, Break, 0);
    for (NumberCube* cube : merge.cubes()) removeGlueConnections(cube, 0);
    updateAllMapGlues();

    const auto announce = [info = dismissPair(merge.pair)] { Notifications::post(kNoticeMergeEnd, info); };
    merge.rocketsLaunched ? run(sequence(delay(1), call(announce))) : announce();
}

void GameMapLayer::moveVine(const std::vector<board_rules::CellMove>& vines) {
    if (vines.empty()) return;
    for (const auto& [from, to] : vines) {
        NumberCube *left = cubeAt(from), *taken = cubeAt(to);
        if (!left || !taken) continue;
        taken->setCardSpecialType(Vine);
        taken->showCardSpecialAni(true, Appear);
        left->showCardSpecialAni(true, VineMove);
        left->setCardSpecialType(Normal);
    }
    NewGamePlayManager::getInstance()->playTypeAniSound(Vine, VineMove, 0);
}
