#include "game/board/GameMapLayer.h"
#include "game/board/special/WallPicture.h"
#include "game/model/CurrentGame.h"
#include "game/model/NewGamePlayManager.h"
#include "game/scene/GameInterface.h"
#include "rules/QHUtilities.h"

namespace {

using enum CubeSpecialType;
using enum CubeSpecialAniType;

constexpr int kMergesPerVineStep = 3;

bool isVineStep() {
    return (model().getOperateTimes() - model().getRoundOperatorTimes() + 1) % kMergesPerVineStep == 0;
}

bool isFaceDown(const NumberCube* cube) {
    return (cube->getSpecialType() == Flip || cube->getSpecialType() == FlipLock) && !cube->isFaceUp();
}

bool liesBetween(const BoardInfo& wall, IntVec2 one, IntVec2 other) {
    if (wall.row1 != wall.row2) {
        return one.col == wall.col1 && other.col == wall.col1 && std::min(one.row, other.row) <= wall.row1 &&
               std::max(one.row, other.row) >= wall.row2;
    }
    return one.row == wall.row1 && other.row == wall.row1 && std::min(one.col, other.col) <= wall.col1 &&
           std::max(one.col, other.col) >= wall.col2;
}

}  // namespace

// What a merge has done to the grid, kept until its effects are shown.
struct GameMapLayer::SpecialMerge {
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
    SpecialMerge merge{.pair = takeSelectedPair(), .ownSounds = model().getRoundMergeDebuffTimes() == 0};
    NumberCube *first = merge.pair.first, *second = merge.pair.second;

    if (first->getSpecialType() == Firework) {
        merge.rocketsLaunched = onFirewokMerged(first->getCell(), second->getCell(), [this, vineStep = isVineStep()] {
            if (vineStep) moveVine();
            GameInterface::GetInstance()->SaveGameData();
        });
    } else if (isVineStep()) {
        moveVine();
    }
    updateAllMapGlues();
    hitNeighbourBoxes(merge);
    markObstaclesOfPair(merge);
    if (model().matchBreaksWall) breakWallsBetween(merge);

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

Cells GameMapLayer::getAllRoundBox(int row, int col) const {
    Cells cells = getRoundCubes(row, col);
    std::erase_if(cells, [this](IntVec2 cell) {
        const CubeSpecialType type = cubeAt(cell)->getSpecialType();
        return type != Box && type != BoxStack;
    });
    return cells;
}

void GameMapLayer::hitNeighbourBoxes(SpecialMerge& merge) {
    int leastLayers = INT_MAX;
    for (const NumberCube* cube : merge.cubes()) {
        for (NumberCube* box : cubesAt(getAllRoundBox(cube->getRow(), cube->getCol()))) {
            if (box->getSpecialType() == BoxStack) {
                box->setBoxStackNum(std::max(box->getBoxStackNum() - 1, 0), true);
                merge.stackHit = true;
                leastLayers = std::min(leastLayers, box->getBoxStackNum());
                if (box->getBoxStackNum() > 0) continue;
                merge.praisePositions.push_back(box->getPosition());
            }
            merge.removedBoxes.push_back(box);
            emptyCell(box->getCell());
        }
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
    for (size_t i = 0; i < m_walls.size();) {
        if (!liesBetween(m_walls[i], merge.pair.first->getCell(), merge.pair.second->getCell())) {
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

void GameMapLayer::moveVine() {
    const Cubes vines = cubesAt(getAllCubesBySpecialType(Vine));
    Cubes candidates = cubesAt(getAllCubesBySpecialType(Normal));
    if (vines.empty() || candidates.empty()) return;

    for (NumberCube* from : vines) {
        if (candidates.empty()) break;
        NumberCube* to = candidates[randomInt(0, std::ssize(candidates) - 1)];
        to->setCardSpecialType(Vine);
        to->showCardSpecialAni(true, Appear);
        from->showCardSpecialAni(true, VineMove);
        from->setCardSpecialType(Normal);
        // Two vines on twins could pin both for good.
        std::erase_if(candidates, [to](const NumberCube* cube) { return cube->getNumber() == to->getNumber(); });
    }
    NewGamePlayManager::getInstance()->playTypeAniSound(Vine, VineMove, 0);
}
