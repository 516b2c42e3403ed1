/*
 * Carries out the hammer's blow on a wall or on a card's obstacle, and lists the areas it can be
 * aimed at. Both blows start with swingHammerAt, wait a second for the hammer to land, give back
 * the input lock and post kNoticeHammerEnd. A wall leaves the value at the start of the swing, but
 * a card's obstacle is struck in the value only when the hammer lands.
 */
#include "game/board/special/Hammer.h"
#include "game/board/GameMapLayer.h"
#include "game/board/special/SpecialMerge.h"
#include "game/board/special/WallPicture.h"
#include "game/model/CurrentGame.h"
#include "game/model/NewGamePlayManager.h"

namespace {

using enum CubeSpecialType;

// The time that the game scene's hammer needs to come down.
constexpr float kSwingSeconds = 1;

// What the hammer is aimed at: glue, which it also breaks, is no target.
bool isHammerTarget(CubeSpecialType type) { return isBreakable(type) && isObstacle(type); }

// Takes a count of the input lock, which the blow gives back.
void swingHammerAt(const Node* grid, Vec2 target) {
    model().setIsHammerSelecting(false);
    Notifications::post(kNoticeHammerMove, grid->toWorld(target + Vec2{40, 40}));
    model().addBreakTouchCount();
}

}  // namespace

// Adds one corner to each list per target, so equal indices belong together. The y axis points up.
void GameMapLayer::getAllSpecialItemRects(std::vector<Vec2>& topLefts, std::vector<Vec2>& bottomRights) const {
    const Vec2 half = Size{m_geometry.cellSize.width, m_geometry.cellSize.height + 8}.centre() * getScale();
    for (const NumberCube* cube : getAllCubes()) {
        if (!isHammerTarget(kindAt(cube->getCell()))) continue;
        const Vec2 middle = gridNode->toWorld(homeOf(cube));
        // With a cell of 100 by 100 at scale 1, half is (50, 54): the area reaches from 56 above
        // the middle to 46 below it.
        topLefts.push_back(middle + Vec2{-half.x, 2 + half.y});
        bottomRights.push_back(middle + Vec2{half.x, 8 - half.y});
    }
    for (const WallPicture* wall : m_wallPictures.all()) {
        const Rect area = wall->area(m_geometry.cellSize, 40);
        topLefts.push_back(gridNode->toWorld({area.x, area.top()}));
        bottomRights.push_back(gridNode->toWorld({area.right(), area.y}));
    }
}

Hammer GameMapLayer::hammer() {
    return {{m_board, m_cards, m_geometry, m_animations, *this, *gridNode},
            {glueAndWalls(), [this] { clearMapSelect(); }}};
}

// The wall must still have its picture in the list, since the answer of takeWall is used
// unchecked. Taking it now also keeps touches from finding the wall again during the swing.
void Hammer::strikeWall(const BoardInfo& target) const {
    board_rules::strikeWall(field.value, target);
    WallPicture* wall = board.takeWall(target);
    swingHammerAt(&field.grid, wall->getPosition());
    wall->run(sequence(delay(kSwingSeconds), call([wall] {
                           wall->crumble([] {
                               model().subBreakTouchCount();
                               Notifications::post(kNoticeHammerEnd);
                           });
                       })));
}

void Hammer::strikeCell(IntVec2 cell) const {
    NumberCube* cube = field.cards.at(cell);
    // No hammer is spent on nothing: it goes on waiting for its target.
    if (!cube || !isBreakable(kindAt(field.value, cell))) return;
    board.clearMapSelect();
    swingHammerAt(&field.grid, cube->getPosition());
    // The action keeps its own copy of the hammer, because hammer() returns a temporary that is
    // gone when the blow lands.
    field.animations.add(&field.board,
                         sequence(delay(kSwingSeconds), call([hammer = *this, card = Ref<NumberCube>(cube)] {
                                      model().subBreakTouchCount();
                                      hammer.breakObstacle(card);
                                      Notifications::post(kNoticeHammerEnd);
                                  })));
}

void Hammer::breakObstacle(NumberCube* cube) const {
    // This changes the value, so the glue read from it further down is already what the blow has
    // left.
    const board_rules::HammerBlow blow = board_rules::strike(underRulesInForce(field.value), cube->getCell());
    if (blow.broken == Normal) return;
    NewGamePlayManager::getInstance()->playTypeAniSound(blow.broken, CubeSpecialAniType::Break, blow.cardLeft ? 1 : 0);
    // The card goes with its box here, so it leaves the card grid; otherwise only the obstacle
    // goes and the card stays as a normal one.
    if (blow.cardLeft) {
        field.cards.lift(cube->getCell());
        cube->setBoxStackNum(1, true);
        return smashBox(field.grid, field.geometry, cube);
    }
    cube->showCardSpecialAni(true, CubeSpecialAniType::Break);
    board.removeGlueConnections(cube, 0, board_rules::glueOn(field.value));
    cube->setCardSpecialType(Normal);
    board.updateAllMapGlues();
}

void GameMapLayer::strikeCell(IntVec2 cell) { hammer().strikeCell(cell); }
