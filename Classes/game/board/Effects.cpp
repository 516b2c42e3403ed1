/*
 * Adds short-lived nodes to the board, each of which removes itself when its animation is over.
 * The burst and the line start at once, while the shine goes through the animation queue, which
 * holds off touches and runs `done` last. showGameEndLineAni picks the rows and the cells to leave
 * out, and showCopyAni makes a shine for each cell of those rows.
 */
#include "game/board/Effects.h"
#include "data/GameConstants.h"
#include "game/board/GameMapLayer.h"
#include "game/model/CurrentGame.h"

namespace {

Skeleton* loadSkeleton(const std::string& file, float loadScale = 1) {
    return Skeleton::create(file, file.substr(0, file.rfind('.')) + ".atlas", loadScale);
}

}  // namespace

Skeleton* playOnceOn(Node* parent, const std::string& skeletonFile, const std::string& animation, Vec2 at,
                     float loadScale) {
    auto* skeleton = parent->add(loadSkeleton(skeletonFile, loadScale), {.at = at, .z = GameMapLayer::kEffectZ});
    skeleton->play(animation);
    // Callers may dress the returned node at once but must not keep it, since it leaves its parent
    // when the animation completes.
    skeleton->onComplete([skeleton](const std::string&) { skeleton->removeFromParent(); });
    return skeleton;
}

void playMergeBurst(Node* grid, const BoardGeometry& at, IntVec2 cell, int number) {
    auto* burst = playOnceOn(grid, "spines/mahjong/spine_xiaochu.skel", "huang", at.cellCentre(cell), 0.6f);
    // The face is a child of the slot, so it leaves with the burst; without that slot the burst
    // plays with no face.
    if (Node* slot = burst->getSlotNode("vk")) slot->addChild(NumberCube::create(number));
}

void drawMergeLine(Node* grid, const BoardGeometry& at, IntVec2 first, IntVec2 second) {
    if (first.row != second.row && first.col != second.col) return;
    const Vec2 from = at.cellCentre(first), to = at.cellCentre(second);
    auto* line = grid->add(Sprite::create(kAssetRoot + "mergeLine/heng.png"),
                           {.at = mix(from, to, 0.5f), .z = BoardGeometry::kAboveCardsZ, .name = "mergeLine"});
    line->setContentSize({from.distanceTo(to), line->height()});
    if (first.row != second.row) line->setRotation(90);
    line->setOpacity(0);
    line->run(sequence(fadeIn(0.2f), delay(0.2f), scaleTo(0.2f, 1, 0), removeSelf()));
}

void GameMapLayer::showMergeAni(IntVec2 cell, int number) { playMergeBurst(gridNode, m_geometry, cell, number); }
void GameMapLayer::showMergeLineAni(IntVec2 first, IntVec2 second) {
    drawMergeLine(gridNode, m_geometry, first, second);
}

void GameMapLayer::showGameEndLineAni(const Action& done) {
    const Cubes cubes = getAllCubes();
    // showCopyAni runs `done` only from a cell's animation, so with no rows to shine it has to be
    // run here.
    if (cubes.empty()) return run(done);

    const bool special = model().getIsNewSpecialGamePlay();
    std::vector<int> shiningRows;
    Cells skipped;
    for (int row = 0; row <= cubes.back()->getRow(); ++row) {
        shiningRows.push_back(row);
        for (int col = 0; col < m_geometry.cols; ++col) {
            const NumberCube* cube = cubeAt({row, col});
            if (!cube || (special && kindAt({row, col}) == CubeSpecialType::BoxStack)) skipped.push_back({row, col});
        }
    }
    showCopyAni(shiningRows, skipped, done);
}

void GameMapLayer::showCopyAni(const std::vector<int>& shiningRows, const Cells& skipped, const Action& done) {
    constexpr float kHold = 0.5f;
    for (int row : shiningRows) {
        for (IntVec2 cell{row, 0}; contains(cell); ++cell.col) {
            auto* shine = gridNode->add(loadSkeleton("spines/mahjong/spine_shuaguang.skel"),
                                        {.at = cellCentre(cell), .z = kEffectZ});
            shine->setScale(1.8f, 1.65f);
            shine->setVisible(false);

            // A skipped cell gets a hidden shine rather than none, so that the last cell can carry
            // `done` even when it is empty.
            const bool visible = cubeAt(cell) && cubeAt(cell)->isEnabled() && std::ranges::count(skipped, cell) == 0;
            const auto start = [shine, visible] {
                shine->play("shuaguang");
                shine->setVisible(visible);
            };
            // Not before the hold is over, however short the animation: `done` would go with the node.
            const auto leave = [shine] {
                // An animation of 0.8 seconds leaves 0.3 to wait after the hold. This wait runs on
                // the node itself, outside the queue, so it does not hold off touches.
                shine->run(sequence(delay(std::max(shine->getDuration("shuaguang") - kHold, 0.0f)), removeSelf()));
            };
            const bool last = cell == IntVec2{shiningRows.back(), m_geometry.cols - 1};
            // The columns start 0.03 seconds apart, so the fifth waits 0.12, and all the rows
            // shine together.
            addMapAnimate(shine, sequence(delay(cell.col * 0.03f), call(start), delay(kHold), call(leave),
                                          last ? done : Action()));
        }
    }
}
