// The board by itself over its theme's background, without the game scene round it.
#include <sstream>

#include "game/board/GameMapLayer.h"
#include "game/model/GameModel.h"
#include "game/scene/GameDelegate.h"
#include "rules/QHUtilities.h"
#include "tools/drive/Screens.h"

namespace {

WeakRef<GameMapLayer> openedBoard;

// Numbers row by row from the top-left; "." is an empty cell and "/" ends a row.
void layOut(GameMapLayer& board, const std::string& layout) {
    std::istringstream words(layout);
    IntVec2 cell;
    for (std::string word; words >> word;) {
        if (word == "/") {
            cell = {cell.row + 1, 0};
            continue;
        }
        if (!board.contains(cell)) throw drive::Failure("the layout is larger than the board");
        if (word != ".") board.addCube(cell.row, cell.col, std::atoi(word.c_str()), false);
        ++cell.col;
    }
}

// open Board [PLAY_MODEL] ["LAYOUT"]
void openBoard(drive::Arguments& arguments) {
    auto* model = GameModel::getInstance();
    GameDelegate::gamePlayModel = int(arguments.number(kPlayModelHard));
    model->initGameData();
    QHUtilities::SetResourcePath();

    Scene* scene = Scene::create();
    auto* background = scene->add(Sprite::create(QHUtilities::getCurBgPath()), {.at = winCentre()});
    background->setScale(QHUtilities::calculateFillScaleTimes(background->getContentSize()));
    auto* board = scene->add(GameMapLayer::create());
    board->setPosition(winCentre() - board->centre());
    board->setScale(std::min(730 / board->width(), 960 / board->height()));
    board->updateTopStageLevel();
    board->updateTopGameModel();
    openedBoard = board;
    drive::show(scene);

    if (!arguments.done()) return layOut(*board, arguments.text());
    board->initMap(model->getShouldGuide() ? GameMapLayer::kDealTutorial : GameMapLayer::kDealNormal);
    if (!model->getShouldGuide()) board->showInitAni(board->getAllCubes(), 0, false);
}

GameMapLayer& board() {
    if (!openedBoard) throw drive::Failure("open Board first");
    return *openedBoard;
}

// As if a pair of this number had just been matched on the first two cells, in a game with automatic merges.
void mergeAutomatically(drive::Arguments& arguments) {
    GameModel::getInstance()->setIsGameAutoMerge(true);
    board().setGameSceneAniLayer(runningScene());
    const int number = int(arguments.number(kAutoMergeNumber));
    GameModel::getInstance()->testMergeEffect = int(arguments.number(0));
    board().checkAndAutoMerge({0, 0}, {0, 1}, number, false);
}

const drive::Screens kScreens = {
    {"Board", openBoard},
    {"BoardAutoMerge", mergeAutomatically},  // [NUMBER [TESTERS' LOOK]]
    {"BoardHint", [] { board().showMergeTips(); }},
    {"BoardRevive",
     [] {
         board().dealAnew();
         board().rebornGame({});
     }},
    {"BoardShine", [] { board().showGameEndLineAni(nullptr); }},
    {"BoardFlowerGuide", [] { board().showGuideFlowerOrSeason(); }},
};

}  // namespace
