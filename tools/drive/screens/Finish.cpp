// The end of a game, and the reward dialogs.
#include "common/Kit.h"
#include "common/Overlays.h"
#include "game/UI/finish/UI_BestLayer.h"
#include "game/UI/finish/UI_DailyGoalsReward.h"
#include "game/UI/finish/UI_EndShowReward.h"
#include "game/UI/finish/UI_GameFinishLayer.h"
#include "game/UI/finish/UI_NoMoreMoves.h"
#include "game/UI/finish/UI_VideoReward.h"
#include "game/board/GameMapLayer.h"
#include "game/model/GameModel.h"
#include "tools/drive/Screens.h"

namespace {

// Cuts the next argument down to an int, so 2.9 becomes 2, with the fallback taking the place of
// an argument that was not given. Each call moves on to the next argument, so openers must call it
// in the order in which the table lists their arguments.
int whole(drive::Arguments& arguments, int otherwise) { return static_cast<int>(arguments.number(otherwise)); }

// The list is a copy, because plain auto never binds a reference, so the raised counts reach the
// model only through updateCollectDatas.
void meetTargets(GameModel& model) {
    auto targets = model.getCollectItemDatas();
    for (auto& target : targets) target.collectedNum = target.targetNum;
    model.updateCollectDatas(targets);
}

// The result of the running game, as if it ended now.
void openResult(drive::Arguments& arguments) {
    auto& model = *GameModel::getInstance();
    // The win flag comes from the first argument and is set before anything is built. Without an
    // argument the game counts as lost, and the targets stay as play left them.
    model.setIsGameWin(whole(arguments, 0) != 0);
    if (model.getIsGameWin()) meetTargets(model);
    // The cast gives null for every node that is not a board, and those are passed over. With no
    // board in the running scene, nothing opens and the score argument is never read.
    for (const auto& node : QHUtils::GetAllChildren(runningScene(), false)) {
        auto* board = dynamic_cast<GameMapLayer*>(node.get());
        if (!board) continue;
        // Hiding the board leaves it in the scene, so its cubes, corner and scale can still be
        // handed to the result layer below.
        board->setVisible(false);
        auto* result =
            UI_GameFinishLayer::create(static_cast<float>(arguments.number(2640)), false, board->getAllCubes(true),
                                       board->toWorld(board->topRight()), board->getScale());
        // A special game also needs the board's layout, which is handed over before the layer is
        // shown.
        if (model.getIsNewSpecialGamePlay()) result->setGameMapBoardInfo(board->getMapBoardInfo());
        showOverScene(result);
    }
}

void openStarBox(drive::Arguments& arguments) {
    showOverScene(UI_Creator::createStarBoxDialog(nullptr, whole(arguments, 1) != 0));
}

void openVideoReward(drive::Arguments& arguments) {
    // The prop is read in a statement of its own because C++ does not fix the order in which the
    // arguments of a call are evaluated. With both reads inside create(), "3 50" could arrive as
    // prop 50 and amount 3.
    const int kind = whole(arguments, kPropCoins);
    showOverScene(UI_VideoReward::create(kind, whole(arguments, 100), {}, nullptr));
}

void openUpdateTip(drive::Arguments& arguments) {
    showOverScene(UI_Creator::createUpdateTipDialog(whole(arguments, 0) != 0, {}, nullptr));
}

void openDailyGoalsChest(drive::Arguments& arguments) {
    showOverScene(UI_DailyGoalsReward::create(whole(arguments, 1), winSize().point(0.8f, 0.8f), nullptr, {}));
}

// The words in brackets name the arguments in the order in which the opener reads them. Openers
// without such a note take none and show fixed sample values.
const drive::Screens kScreens = {
    {"UI_GameFinishLayer", openResult},            // [WON] [SCORE]
    {"UI_StarBoxDialog", openStarBox},             // [FULL]
    {"UI_VideoReward", openVideoReward},           // [PROP] [AMOUNT]
    {"UI_UpdateTipDialog", openUpdateTip},         // [FORCED]
    {"UI_DailyGoalsReward", openDailyGoalsChest},  // [CHEST]
    {"UI_EndShowReward", [] { showOverScene(UI_EndShowReward::create()); }},
    {"UI_BestLayer", [] { showOverScene(UI_BestLayer::create(3480)); }},
    {"UI_FinishGetStarDialog", [] { showOverScene(UI_Creator::createFinishGetStarDialog(nullptr), kCoverZ); }},
    {"UI_UpdateReward", [] { showOverScene(UI_Creator::createUpdateReward({}, nullptr)); }},
    {"UI_NoMoreMoves", [] { showOverScene(UI_NoMoreMoves::create()); }},
};

}  // namespace
