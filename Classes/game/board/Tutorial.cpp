/*
 * Guides the player on the board: for the current step it sets the cells that may be touched,
 * marks their cards and, when the player hesitates, brings back the finger or the sliding ghosts.
 * updateGuideCubes() fills guideCubes and guideActive, which the idle timer and the finger read,
 * so it has to run first at each step. Tap steps are helped by the finger, drag steps by the slide
 * hint. The flower and season guide stands apart, with fixed cells under a veil.
 */
#include "game/board/GameMapLayer.h"
#include "game/board/TutorialSteps.h"
#include "game/model/CurrentGame.h"

namespace {

constexpr float kIdleSeconds = 3;
constexpr int kFingerZ = 99;

// The cells that each step lets the player touch.
const std::array<Cells, 7> kStepCells{{
    {{2, 1}, {2, 2}},
    {{2, 3}, {3, 3}},
    {{2, 0}, {2, 4}},
    {{1, 1}, {4, 1}},
    {{1, 0}},
    {{4, 4}},
    {{0, 0}, {0, 4}},
}};
// Those that the guide to flowers and seasons lets the player touch.
const Cells kFlowerGuideCells{{1, 2}, {1, 3}, {2, 2}, {2, 3}};

}  // namespace

void GameMapLayer::updateGuideCubes() {
    const int step = model().getGuideStep();
    guideActive = true;
    guideCubes.clear();
    // The challenge guide has one set of cells for all its steps and leaves guideActive true.
    if (model().getIsChallengeGuide()) {
        guideCubes = {{3, 3}, {2, 3}, {1, 3}};
    } else if (model().getGuideIndex() == 0) {
        // A step outside the table, such as 7, leaves guideCubes empty, and then neither the
        // finger nor the idle help appears.
        if (step >= 0 && step < std::ssize(kStepCells)) guideCubes = kStepCells[step];
        // This flag allows the finger. Steps 4 and 5 have cells but switch it off, since the
        // ghosts show their drags.
        guideActive = !guideCubes.empty() && !isGuideDragStep(step);
    }

    for (NumberCube* cube : m_cards.onCells(guideCubes)) {
        addMapAnimate(cube, sequence(delay(0.2f), call([cube] { cube->showGuideTips(true); })));
    }
    Notifications::post(kNoticeGuideText);
}

void GameMapLayer::onGuideNext(int, int) {
    updateGuideCubes();
    onShowGuideMoveMergeTips();
}

void GameMapLayer::onShowGuideMoveMergeTips() {
    const int step = model().getGuideStep();
    if (step == kGuideStepDragRight) {
        m_slideHint.addPartners({{0, 1}});
        // The card moves one column right, to stand right below its partner at (0, 1).
        showMoveMergeTips(m_cards.onCells({{1, 0}}), {1, 0}, {1, 1});
    } else if (step == kGuideStepDragUp) {
        m_slideHint.addPartners({{1, 2}});
        // Two cards move as a run, the leading one named first: (4, 4) goes up three rows to (1,
        // 4), in its partner's row, and (3, 4) goes ahead of it to (0, 4).
        showMoveMergeTips(m_cards.onCells({{4, 4}, {3, 4}}), {4, 4}, {1, 4});
    }
}

// A player who hesitates is shown the finger again, or the drag.
void GameMapLayer::updateGuideIdle(float dt) {
    if (guideCubes.empty()) return;
    const bool idle = acceptsTouches() && !isHoldingCard();
    const bool wantsFinger = idle && guideActive && !m_overlay.hasFinger();
    // A busy board or a held card restarts the wait, and so does a slide hint when no finger is
    // wanted. A tap step whose finger is already up passes this test and leaves at the next one,
    // its timer untouched.
    if (!wantsFinger && (!idle || m_slideHint.isShowing())) {
        guideIdleTimer = 0;
        return;
    }
    if (!wantsFinger && !isGuideDragStep(model().getGuideStep())) return;

    guideIdleTimer += dt;
    if (guideIdleTimer < kIdleSeconds) return;
    guideIdleTimer = 0;
    wantsFinger ? showFingerClickAnim(true) : onShowGuideMoveMergeTips();
}

void GameMapLayer::removeFinger() {
    // The finger thus stays away for a full three seconds of idling before it returns.
    guideIdleTimer = 0;
    m_overlay.removeFinger();
}

void GameMapLayer::showFingerClickAnim(bool show) {
    if (model().getShouldGuide()) showFingerClickAnim_B(show);
}

void GameMapLayer::showFingerClickAnim_B(bool show) {
    if (!show) return removeFinger();
    if (guideCubes.empty()) return;
    const bool waits = model().getGuideStep() == 0 && guideCubes.size() == 2;
    m_overlay.cycleFinger(guideCubes, kFingerZ, 0.8f * counterScale(), waits ? 1 : 0);
}

void GameMapLayer::showGuideFlowerOrSeason() {
    // The veil lets only these cells be touched. A board that holds no match there, as a damaged save may, would
    // take no move at all: the guide is dropped instead.
    const auto canMove = [this](IntVec2 cell) {
        Cells targets, partners;
        return canCubeMerge(cell, targets, partners, false);
    };
    // One card among the four that can merge is enough. The test comes before anything is put on
    // the overlay, so a dropped guide leaves no veil behind.
    if (std::ranges::none_of(kFlowerGuideCells, canMove)) {
        model().setNeedGuideFlower(false);
        model().setNeedGuideSeason(false);
        return;
    }
    // The window runs from the upper left of cell (1, 2) to the lower right of (2, 3), each pushed
    // outward by 97% of half a scaled cell: a width of 100 at scale 1 gives 48.5.
    const auto [halfWidth, halfHeight] = m_geometry.cellSize * (0.5f * getScale() * 0.97f);
    m_overlay.addVeil({getGridWorldPos(1, 2) + Vec2{-2 - halfWidth, 3 + halfHeight}},
                      {getGridWorldPos(2, 3) + Vec2{-2 + halfWidth, -3 - halfHeight}});
    // When both guides are due, the flowers' text is shown.
    const bool flowers = model().getNeedGuideFlower();
    m_overlay.addTipBubble(flowers ? "specialMahjongGuide1" : "specialMahjongGuide2",
                           m_overlay.veil()->centre().y - 130);
    for (NumberCube* cube : m_cards.onCells(kFlowerGuideCells)) cube->showHintAni(false);
}

// A choice among partners puts up a veil as well, so a veil counts as this guide's only while no
// choice is open.
Cells GameMapLayer::veiledCells() const { return m_overlay.veil() && !isForcingMerge() ? kFlowerGuideCells : Cells{}; }
