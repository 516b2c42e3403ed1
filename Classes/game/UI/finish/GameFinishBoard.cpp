// The small copy of the last board on the level-end screen.
#include "game/UI/finish/UI_GameFinishLayer.h"

#include "data/GameConstants.h"
#include "game/board/NumberCube.h"
#include "game/model/CurrentGame.h"
#include "game/model/GameModel.h"

namespace {

// The size of the copy relative to the board in play: a board shown at 0.8 ends up at 0.52.
constexpr float kShrink = 0.65f;
constexpr int kGuideRows = 5;

// The space between the board's top edge and its first row. In the ordinary game it grows by 5
// with each step of the play model: 33 for model 0, 43 for model 2.
float topInset() {
    if (model().getIsNewSpecialGamePlay()) return model().getIsEasyNewGamePlayModel() ? 38 : 43;
    return 33 + 5.0f * model().getGamePlayModel();
}

// True while a target with this number is unfilled: 2 of 3 collected is still wanted, 3 of 3 is
// not. Outside card-collecting games it is false.
bool isStillWanted(int number) {
    return model().isCollectCards() && std::ranges::any_of(model().getCollectItemDatas(), [number](const auto& target) {
               return target.cubeNumber == number && target.collectedNum < target.targetNum;
           });
}

}  // namespace

// The centre of a cell in the board's coordinates. Row 0 is at the top while y grows upwards, so
// rows are taken off the height. With cells of 100, a side margin of 10, a height of 500 and an
// inset of 33, row 0 and column 1 give (160, 417).
Vec2 UI_GameFinishLayer::getGridPos(int row, int col) {
    const Size cell = model().getNumberCubeSize();
    return {model().getMapPreX() + (col + 0.5f) * cell.width,
            model().getMapSize().height - (row + 0.5f) * cell.height - topInset()};
}

void UI_GameFinishLayer::addMiniBoard(const std::vector<NumberCube*>& cubes, Vec2 boardWorldPos, float boardScale) {
    const float scale = boardScale * kShrink;
    m_miniBoard =
        add(Sprite::create(kAssetRoot + "mapBoarder.png"), {.at = centre(), .scale = scale, .name = "miniBoard"});
    m_miniBoard->setContentSize(model().getMapSize());
    // Has to be taken here, while the board has its final place and scale. The progress bars are
    // placed by this box, and the lines below move and enlarge the board for its entrance.
    m_boardBox = m_miniBoard->boundingBox();
    addGridLines();
    const int cols = model().getColCfg();
    // The list runs row by row, and null marks an empty cell. The smaller count keeps the loop
    // inside a list that is shorter than the grid. With 5 columns, entry 7 is row 1, column 2.
    const int cells = std::min(model().getRowCfg() * cols, static_cast<int>(cubes.size()));
    for (int cell = 0; cell < cells; ++cell) {
        if (cubes[cell]) addCard(*cubes[cell], cell / cols, cell % cols);
    }

    // It starts where the real board stood.
    m_miniBoard->setPositionY(boardWorldPos.y - m_miniBoard->height() * boardScale / 2);
    m_miniBoard->setScale(boardScale);
    // The board shrinks a little too far, swings back over its size and settles. From a scale of 1
    // it goes to 0.52, then 0.715, then 0.65, in 0.9 seconds altogether.
    m_miniBoard->run(sequence(spawn(scaleTo(0.6f, 0.8f * scale), moveTo(0.6f, centre())), scaleTo(0.15f, 1.1f * scale),
                              scaleTo(0.15f, scale)));
}

void UI_GameFinishLayer::addGridLines() {
    const Size board = m_miniBoard->getContentSize(), cell = model().getNumberCubeSize();
    const int rows = model().getRowCfg();
    const bool isGuide = model().getShouldGuide();
    const float margin = model().getMapPreX(), top = board.height - topInset();

    // Lines stand only between rows, so there is one fewer than there are rows. The guide draws at
    // most five.
    for (int i = 1; i < rows && (!isGuide || i <= kGuideRows); ++i) {
        auto* line = m_miniBoard->add(
            Sprite::create(kAssetRoot + "mapline_h.png"),
            {.at = Vec2{margin, top - i * cell.height}, .anchor = anchor::kLeft, .name = fmt::format("line_h_{}", i)});
        line->setContentSize({board.width - 2 * margin, line->height()});
    }
    // In the guide the upright lines cover the share of five rows, less 40. With a height of 600,
    // six rows and an inset of 33 that makes 394, against 534 on a full board.
    const float length = (isGuide ? kGuideRows * board.height / rows - 40 : board.height) - 2 * topInset();
    for (int i = 1; i < model().getColCfg(); ++i) {
        auto* line = m_miniBoard->add(
            Sprite::create(kAssetRoot + "mapline_v.png"),
            {.at = Vec2{margin + i * cell.width, top}, .anchor = anchor::kTop, .name = fmt::format("line_v_{}", i)});
        line->setContentSize({line->width(), length});
    }
}

// Makes a new cube that looks like the original, which is left unchanged. Type, stack and idle
// animation are carried over only in the special game, and only for cubes that are not normal.
void UI_GameFinishLayer::addCard(const NumberCube& original, int row, int col) {
    auto* card = m_miniBoard->add(NumberCube::create(original.getNumber()), {.at = getGridPos(row, col)});
    card->setEnabled(original.isEnabled(), false, false);
    if (isStillWanted(card->getNumber())) card->showCollectCardMask(true);
    if (model().getIsNewSpecialGamePlay() && original.getSpecialType() != CubeSpecialType::Normal) {
        card->setCardSpecialType(original.getSpecialType(), false);
        card->setBoxStackNum(original.getBoxStackNum(), true);
        card->showCardSpecialAni(true, CubeSpecialAniType::Idle);
    }
}

// Needs the board that `addMiniBoard` makes. A wall is placed from its first cell: a horizontal
// one on that cell's lower edge, any other on its right edge, raised by 3.
void UI_GameFinishLayer::setGameMapBoardInfo(const std::vector<BoardInfo>& walls) {
    const Size cell = model().getNumberCubeSize();
    for (const BoardInfo& wall : walls) {
        const Vec2 offset = wall.isHorizontal() ? Vec2{0, -cell.height / 2} : Vec2{cell.width / 2, 3};
        m_miniBoard
            ->add(Skeleton::create("spines/v14/daoju_mg.json", "spines/v14/daoju_mg.atlas"),
                  {.at = getGridPos(wall.row1, wall.col1) + offset, .z = 1})
            ->loop(wall.isHorizontal() ? "idle_h" : "idle_s");
    }
}
