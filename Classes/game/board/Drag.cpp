/*
 * Turns the finger's path over the selected card into a slide of that card and the cards that go
 * along. prepareMoveRange fills `m_drag` with runs and ranges, moved settles the course and places
 * the cards as the finger travels, and releaseDrag commits the slide or sends the cards back. The
 * grid and the board's value keep the old cells until the commit, so abandonDrag can undo a drag
 * just by putting the cards home.
 */
#include "data/GameConstants.h"
#include "game/board/GameMapLayer.h"
#include "game/board/Touches.h"
#include "game/board/TutorialSteps.h"
#include "game/board/rules/MatchRule.h"
#include "game/board/rules/Moves.h"
#include "game/board/rules/SlideReach.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

using enum CubeMoveDirection;

constexpr float kDragThreshold = 30;
constexpr float kSame = DragState::kSame;

bool isSpecialPlay() { return model().getIsNewSpecialGamePlay(); }
bool isInDeadZone(Vec2 travel) { return std::abs(travel.x) < kDragThreshold && std::abs(travel.y) < kDragThreshold; }

// A card that has come home bounces off its place twice, towards where it came from.
Action wobble(Vec2 home, Vec2 swing) {
    // With a swing of 6.7 units the card goes out 13.3, home, out 6.7 and home within 0.12
    // seconds, then rests as long again before the action ends.
    return sequence(moveTo(0.02f, home + swing * 2), moveTo(0.02f, home), moveTo(0.04f, home + swing),
                    moveTo(0.04f, home), delay(0.12f));
}

}  // namespace

void Touches::prepareMoveRange() {
    if (!isSpecialPlay()) {
        m_drag.linkCubes = field.queries.getAllLinkCubes(selectedCube);
        m_drag.moveRect = field.queries.getCubeMoveRect(selectedCube, false, {});
        return;
    }

    const BoardGrid grid = field.queries.snapshot();
    const IntVec2 cell = selectedCube->getCell();
    const Vec2 home = field.geometry.cellCentre(cell);
    for (CubeMoveDirection direction : kSearchOrder) {
        // The range is a line from home to the farthest centre in reach: with home at x 250 and
        // two free cells of 100 to the right, x runs from 250 to 450 and y has one value. No reach
        // gives a single point.
        const Vec2 far =
            field.geometry.cellCentre(stepped(cell, direction, board_rules::runReach(grid, cell, direction)));
        m_drag.directionLinkCubes[direction] = field.cards.onCells(board_rules::movingRun(grid, cell, direction));
        m_drag.directionMoveRects[direction] = {std::min(home.x, far.x), std::max(home.x, far.x),
                                                std::min(home.y, far.y), std::max(home.y, far.y)};
    }
    // None differs from whatever directionOf answers, so the first chooseCourse takes a run and a
    // range before target can read the empty one.
    m_drag.moveDirection = None;
    m_drag.moveRect = {};
}

void Touches::moved(const Touch& touch) {
    if (!selectedCube) return;
    const Vec2 start = field.grid.toLocal(touch.start), finger = field.grid.toLocal(touch.location);
    if (isSpecialPlay() && resistsDrag(start, finger)) return;
    if (model().getShouldGuide() && !isGuideDragStep(model().getGuideStep())) return;
    if (isInDeadZone(finger - start)) return;

    m_drag.isCubeMoved = true;
    // The course comes first, because target clamps to the axis and range that it settles. A run
    // left behind goes home here, since placeRun moves only the new one.
    sendHome(m_drag.chooseCourse(field.geometry, selectedCube, start, finger));
    const Vec2 target = m_drag.target(homeOf(field.geometry, selectedCube), finger);
    if (isSpecialPlay())
        blockedPush.checkShowShakeAni(selectedCube, target, m_drag.moveDirection, m_drag.linkCubes, m_drag.moveRect);
    m_drag.placeRun(field.geometry, selectedCube, target);
    m_rowColTips.showMoveRowColTips(&field.grid, field.geometry, field.geometry.cellAt(target));
}

// Ice and vines also say so, when they are pulled towards room that they would otherwise have.
bool Touches::resistsDrag(Vec2 start, Vec2 finger) {
    const CubeSpecialType type = kindAt(field.value, selectedCube->getCell());
    if (!isPinned(type)) return isImmovable(type);

    const Vec2 pull = finger - selectedCube->getPosition();
    const CubeMoveDirection direction =
        isUpright(finger - start) ? (pull.y > 0 ? Up : Down) : (pull.x < 0 ? Left : Right);
    // A free bound of 450 against an actual 250 means that the ice or vine alone holds the card
    // back, so the tip shows. With 250 against 250 there is no room anyway, and the card resists
    // silently.
    const float freeBound = field.queries.getCubeMoveRect(selectedCube, true, {}).bound(direction);
    const bool atLimit = std::abs(freeBound - m_drag.directionMoveRects[direction].bound(direction)) <= 5;
    if (isInDeadZone(finger - start) || atLimit) return true;

    if (!selectedCube->isSpecialAniBusy())
        blockedPush.showDebuffTips(type == CubeSpecialType::Ice ? NewGameTableType::Ice : NewGameTableType::Vine);
    selectedCube->showCardSpecialAni(true, CubeSpecialAniType::Trigger);
    return true;
}

void Touches::releaseDrag(Vec2 finger) {
    model().setRoundMoveTimes(model().getRoundMoveTimes() + 1);
    NumberCube* cube = selectedCube;
    const Vec2 target = m_drag.target(homeOf(field.geometry, selectedCube), finger);
    m_drag.placeRun(field.geometry, selectedCube, target);

    // The finger chose the cell, and the rules say whom the card meets there; back in its own cell it meets what a
    // tap would, so that a finger that slips past the threshold on a small board still matches the neighbour.
    const IntVec2 cell = field.geometry.cellAt(target);
    // Asked while the card still holds its old cell, since the rules need both ends of the slide;
    // commitMove changes the grid afterwards.
    const Cubes partners =
        field.cards.onCells(board_rules::partnersAfterSlide(field.queries.snapshot(), cube->getCell(), cell));

    if (partners.empty()) {
        slideBack();
        cube->showSelect(false);
        model().setError_move_times(model().getError_move_times() + 1);
    } else {
        commitMove(cell);
        mergeOrOfferChoice(cube, partners);
    }
    if (isSpecialPlay()) revertAllFlipCard({});
    m_rowColTips.hideMoveRowColTips();
}

void Touches::commitMove(IntVec2 cell) {
    m_drag.movedCells = distanceBetween(selectedCube->getCell(), cell);
    const std::vector<board_rules::CellMove> slid =
        board_rules::slide(underRulesInForce(field.value), selectedCube->getCell(), cell);
    Cubes moving;
    // All the cards leave the grid before one is placed, because a run moves into its own cells:
    // with 2 to 3 and 3 to 4, placing the first at once would put it on the second.
    for (const auto& [from, to] : slid) moving.push_back(field.cards.lift(from));
    for (size_t i = 0; i < slid.size(); ++i) field.cards.place(moving[i], slid[i].to);
    sendHome({selectedCube});
    sendHome(m_drag.linkCubes);
}

void Touches::slideBack() {
    const Vec2 released = selectedCube->getPosition();
    const float dragged = released.distanceTo(homeOf(field.geometry, selectedCube));
    Cubes returning = m_drag.linkCubes;
    if (isSpecialPlay()) {
        // The position and the cell are copied at the release, so that the delayed call does not
        // depend on what is selected by then.
        field.board.run(sequence(delay(0.1f), call([this, released, cell = selectedCube->getCell()] {
                                     board.checkCubeMoveBackBoaed(released, cell);
                                 })));
    } else {
        returning.push_back(selectedCube);
    }

    const bool wobbles = QHUtilities::IsABTestV6_B();
    for (NumberCube* cube : returning) {
        const Vec2 home = homeOf(field.geometry, cube), offset = cube->getPosition() - home;
        // The time grows with the distance: with cells 100 wide, 300 units take 0.2 seconds, while
        // 30 would take 0.02 and are raised to 0.05.
        const float seconds = std::clamp(offset.length() * 0.1f / (1.5f * field.geometry.cellSize.width), 0.05f, 0.25f);
        // Only the last card of the list sounds, and only if the dragged card was more than one
        // unit from home, so a release plays this sound once at most.
        const auto arrive = [this, cube, audible = cube == returning.back() && dragged > 1] {
            restoreZ(field.geometry, cube);
            if (audible) QHUtilities::playEffect("sound/moveBack.mp3");
        };
        // A card that has hardly moved has no usable direction to swing in, so it gets an empty
        // action instead.
        const Action settle =
            wobbles && offset.length() > kSame ? wobble(home, offset.normalized() * (20 / 3.0f)) : Action();
        field.animations.add(cube, sequence(cubicIn(moveTo(seconds, home)), call(arrive), settle));
    }
}

void Touches::abandonDrag() {
    if (!selectedCube) return;
    sendHome({selectedCube});
    sendHome(m_drag.linkCubes);
    m_rowColTips.hideMoveRowColTips();
}

void Touches::sendHome(const Cubes& cubes) {
    for (NumberCube* cube : cubes) {
        cube->setPosition(homeOf(field.geometry, cube));
        restoreZ(field.geometry, cube);
    }
}

void GameMapLayer::onTouchMoved(const Touch& touch) { m_touches->moved(touch); }
