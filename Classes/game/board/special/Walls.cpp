/*
 * Puts up the pictures of the board's walls and answers touches and bumps with a shake, or with
 * the hammer's blow while it is being aimed. The pictures follow the wall list in the value, which
 * must be filled first.
 */
#include "game/board/GameMapLayer.h"
#include "game/board/special/Hammer.h"
#include "game/board/special/WallPicture.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

void GameMapLayer::initGameMapBoard() {
    // Old pictures go first, so a second call leaves no doubles.
    for (WallPicture* picture : m_wallPictures.takeAll()) picture->removeFromParent();
    for (const BoardInfo& wall : m_board.walls()) {
        // A wall hangs on its first cell, at the lower edge if horizontal and at the right edge if
        // upright.
        const Vec2 edge =
            wall.isHorizontal() ? Vec2{0, -m_geometry.cellSize.height / 2} : Vec2{m_geometry.cellSize.width / 2, 3};
        m_wallPictures.add(gridNode->add(WallPicture::create(wall),
                                         {.at = cellCentre({wall.row1, wall.col1}) + edge, .z = kAboveCardsZ}));
    }
}

WallPicture* GameMapLayer::takeWall(const BoardInfo& wall) { return m_wallPictures.take(wall); }

bool GameMapLayer::checkTouchMapBoard(Vec2 point) {
    constexpr float kTouchThickness = 60;
    const auto hit = std::ranges::find_if(m_wallPictures.all(), [&](const WallPicture* wall) {
        return wall->area(m_geometry.cellSize, kTouchThickness).contains(point);
    });
    if (hit == m_wallPictures.all().end()) return false;

    // The same touch strikes the wall while the hammer is being aimed.
    if (model().getIsHammerSelecting()) {
        hammer().strikeWall((*hit)->wall());
    } else {
        (*hit)->shake();
        QHUtilities::playEffect("sound/v14/board_click.mp3");
    }
    return true;
}

// A card that slides back into its cell bumps the wall on the far side.
void GameMapLayer::checkCubeMoveBackBoaed(Vec2 position, IntVec2 cell) {
    const Vec2 way = cellCentre(cell) - position;
    const bool sideways = std::abs(way.x) > 1;
    if (!sideways && std::abs(way.y) <= 1) return;

    // A card sliding right into (2,3) looks for a wall whose first cell is (2,3); sliding left,
    // for one whose second cell it is.
    const bool rightOrDown = sideways ? way.x > 0 : way.y < 0;
    const std::vector<BoardInfo>& walls = m_board.walls();
    const auto wall = std::ranges::find(walls, cell, [rightOrDown](const BoardInfo& each) {
        return rightOrDown ? IntVec2{each.row1, each.col1} : IntVec2{each.row2, each.col2};
    });
    WallPicture* picture = wall == walls.end() ? nullptr : m_wallPictures.on(*wall);
    if (picture && picture->isHorizontal() != sideways) picture->shake();
}
