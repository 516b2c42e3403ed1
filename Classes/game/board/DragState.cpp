/*
 * Works out where the cards of a drag stand for a given finger position. chooseCourse settles the
 * axis, run and range, target clamps the finger to them, and placeRun sets the cards, so they have
 * to be called in that order. Places are derived anew from the cells each time and not from the
 * last step, so errors do not add up.
 */
#include "game/board/DragState.h"

#include "game/board/NumberCube.h"
#include "game/board/TutorialSteps.h"
#include "game/model/CurrentGame.h"

namespace {

using enum CubeMoveDirection;

bool isSpecialPlay() { return model().getIsNewSpecialGamePlay(); }

// Among special cards the whole run moves as one.
Vec2 getLinkCubeNewPosNew(const BoardGeometry& at, Vec2 newPos, IntVec2 draggedCell, IntVec2 cell) {
    if (!at.contains(draggedCell) || !at.contains(cell)) return at.cellCentre(cell);
    // The card keeps its distance in cells: with cells 100 wide, the right-hand neighbour of a
    // card dragged to x 290 stands at 390.
    return newPos + (at.cellCentre(cell) - at.cellCentre(draggedCell));
}

}  // namespace

bool isUpright(Vec2 travel) { return std::abs(travel.y) > std::abs(travel.x); }

// Up is towards larger y. An exact diagonal counts as horizontal, and no travel at all as Left.
CubeMoveDirection directionOf(Vec2 travel) {
    if (isUpright(travel)) return travel.y > 0 ? Up : Down;
    return travel.x > 0 ? Right : Left;
}

Vec2 DragState::target(Vec2 home, Vec2 finger) const {
    const auto between = [](float value, float one, float other) {
        // The bounds are put in order first, because std::clamp requires it and the tutorial
        // replaces minY alone.
        return std::clamp(value, std::min(one, other), std::max(one, other));
    };
    return {between(moveAxis == MoveAxis::Vertical ? home.x : finger.x, moveRect.minX, moveRect.maxX),
            between(moveAxis == MoveAxis::Horizontal ? home.y : finger.y, moveRect.minY, moveRect.maxY)};
}

// The course may change only while the card is still in its own cell and the finger near it.
std::vector<NumberCube*> DragState::chooseCourse(const BoardGeometry& at, const NumberCube* dragged, Vec2 start,
                                                 Vec2 finger) {
    const Vec2 stray = finger - at.cellCentre(dragged->getCell());
    const bool nearHome = at.cellAt(dragged->getPosition()) == dragged->getCell() &&
                          std::abs(stray.x) <= 1.5f * at.cellSize.width &&
                          std::abs(stray.y) <= 1.5f * at.cellSize.height;
    // With cells of 100, a finger 160 from the centre keeps the axis as it is, even if the card,
    // stopped by its range, is still in its own cell.
    if (nearHome || moveAxis == MoveAxis::None) {
        moveAxis = isUpright(finger - start) ? MoveAxis::Vertical : MoveAxis::Horizontal;
    }

    std::vector<NumberCube*> left;
    if (isSpecialPlay() && (nearHome || moveDirection == None) && directionOf(finger - start) != moveDirection) {
        left = linkCubes;
        moveDirection = directionOf(finger - start);
        linkCubes = directionLinkCubes[moveDirection];
        moveRect = directionMoveRects[moveDirection];
    }

    // A flat range overrules the finger, so that a mostly sideways pull on a card that can only go
    // up or down still follows the finger's y.
    if (moveRect.maxX - moveRect.minX < kSame) {
        moveAxis = MoveAxis::Vertical;
    } else if (moveRect.maxY - moveRect.minY < kSame) {
        moveAxis = MoveAxis::Horizontal;
    }

    if (!model().getShouldGuide()) return left;
    moveAxis = model().getGuideStep() == kGuideStepDragUp ? MoveAxis::Vertical : MoveAxis::Horizontal;
    if (moveAxis == MoveAxis::Vertical) moveRect.minY = at.cellCentre({kTutorialRows - 1, 0}).y;
    return left;
}

void DragState::placeRun(const BoardGeometry& at, NumberCube* dragged, Vec2 target) const {
    const auto place = [&at](NumberCube* cube, Vec2 position) {
        cube->setPosition(position);
        cube->setZ(BoardGeometry::kCardZ + at.cellIndex(at.cellAt(position)));
    };
    const Vec2 home = at.cellCentre(dragged->getCell());
    place(dragged, target);
    for (NumberCube* cube : linkCubes) {
        place(cube, getLinkCubeNewPos(at, target, home, dragged->getCell(), cube->getCell()));
    }
}

// In normal play the linked cards lie on all four sides, and only those ahead of the dragged card go along.
Vec2 DragState::getLinkCubeNewPos(const BoardGeometry& at, Vec2 newPos, Vec2 homePos, IntVec2 draggedCell,
                                  IntVec2 cell) const {
    // A card on another side gets its own centre, which also brings home those that were pushed
    // before the drag turned round.
    const bool pushed = isSpecialPlay() || directionBetween(draggedCell, cell) == directionOf(newPos - homePos);
    return pushed ? getLinkCubeNewPosNew(at, newPos, draggedCell, cell) : at.cellCentre(cell);
}
