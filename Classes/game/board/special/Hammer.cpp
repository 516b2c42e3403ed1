#include "game/board/special/SpecialMerge.h"
#include "game/board/special/WallPicture.h"
#include "game/model/CurrentGame.h"
#include "game/model/NewGamePlayManager.h"

namespace {

using enum CubeSpecialType;

// The time that the game scene's hammer needs to come down.
constexpr float kSwingSeconds = 1;

bool isHammerTarget(const NumberCube* cube) {
    const CubeSpecialType type = cube->getSpecialType();
    return type == Ice || type == Vine || type == BoxStack;
}

// Takes a count of the input lock, which the blow gives back.
void swingHammerAt(const Node* grid, Vec2 target) {
    model().setIsHammerSelecting(false);
    Notifications::post(kNoticeHammerMove, grid->toWorld(target + Vec2{40, 40}));
    model().addBreakTouchCount();
}

}  // namespace

void GameMapLayer::getAllSpecialItemRects(std::vector<Vec2>& topLefts, std::vector<Vec2>& bottomRights) const {
    const Vec2 half = Size{m_geometry.cellSize.width, m_geometry.cellSize.height + 8}.centre() * getScale();
    for (const NumberCube* cube : getAllCubes()) {
        if (!isHammerTarget(cube)) continue;
        const Vec2 middle = gridNode->toWorld(homeOf(cube));
        topLefts.push_back(middle + Vec2{-half.x, 2 + half.y});
        bottomRights.push_back(middle + Vec2{half.x, 8 - half.y});
    }
    for (const WallPicture* wall : m_wallPictures.all()) {
        const Rect area = wall->area(m_geometry.cellSize, 40);
        topLefts.push_back(gridNode->toWorld({area.x, area.top()}));
        bottomRights.push_back(gridNode->toWorld({area.right(), area.y}));
    }
}

void GameMapLayer::strikeWall(size_t index) {
    WallPicture* wall = takeWall(index);
    swingHammerAt(gridNode, wall->getPosition());
    wall->run(sequence(delay(kSwingSeconds), call([wall] {
                           wall->crumble([] {
                               model().subBreakTouchCount();
                               Notifications::post(kNoticeHammerEnd);
                           });
                       })));
}

void GameMapLayer::strikeCell(IntVec2 cell) {
    NumberCube* cube = cubeAt(cell);
    // No hammer is spent on nothing: it goes on waiting for its target.
    if (!cube || !(isHammerTarget(cube) || cube->isGlueType())) return;
    clearMapSelect();
    swingHammerAt(gridNode, cube->getPosition());
    addMapAnimate(this, sequence(delay(kSwingSeconds), call([this, card = Ref<NumberCube>(cube)] {
                                     model().subBreakTouchCount();
                                     breakObstacle(card);
                                     Notifications::post(kNoticeHammerEnd);
                                 })));
}

void GameMapLayer::breakObstacle(NumberCube* cube) {
    const CubeSpecialType type = cube->getSpecialType();
    NewGamePlayManager::getInstance()->playTypeAniSound(type, CubeSpecialAniType::Break, type == BoxStack ? 1 : 0);
    if (type == BoxStack) {
        emptyCell(cube->getCell());
        cube->setBoxStackNum(1, true);
        return smashBox(*this, cube);
    }
    board_rules::loosen(m_board, cube->getCell());
    m_board.at(cube->getCell())->type = Normal;
    cube->showCardSpecialAni(true, CubeSpecialAniType::Break);
    removeGlueConnections(cube, 0);
    cube->setCardSpecialType(Normal);
    updateAllMapGlues();
}
