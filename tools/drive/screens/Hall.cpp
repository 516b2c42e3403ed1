// The hall and what opens from it, and purchases as the store reports them.
#include "app/UITaskMgr.h"
#include "common/UI_Creator.h"
#include "game/UI/hall/DifficultyChoosePop.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/UI_LoadingScene.h"
#include "platform/ZPIAP.h"
#include "tools/drive/Screens.h"

namespace {

// Without an argument the hall opens on the tab that hall::homeTab() names. The cross-fade is
// turned off.
void openHall(drive::Arguments& tab) {
    UI_Creator::createHallScene({.tab = int(tab.number(hall::homeTab())), .crossFade = false});
}

// The queue is set up by initTask before ShowTaskUI is asked to present it, and both calls must
// reach the same shared instance.
void runAfterGameQueue() {
    UITaskMgr::getGameInstance()->initTask();
    UITaskMgr::getGameInstance()->ShowTaskUI();
}

// The last two entries pass nothing to drive::show themselves: one runs the task queue, the other
// starts a purchase of the product named by the argument.
const drive::Screens kScreens = {
    {"UI_LoadingScene", [] { drive::show(UI_LoadingScene::createScene()); }},
    {"UI_HallScene", openHall},
    {"DifficultyChoosePop", [] { drive::show(DifficultyChoosePop::create()); }},
    {"UI_ExitLayer", [] { drive::show(UI_Creator::createExitLayer()); }},
    {"UI_CommonTipDialog",
     [](drive::Arguments& type) { drive::show(UI_Creator::createCommonTipDialog(int(type.number(0)))); }},
    {"after_game_queue", runAfterGameQueue},
    {"purchase", [](drive::Arguments& product) { ZPIAP::startPurchase(product.text().c_str()); }},
};

}  // namespace
