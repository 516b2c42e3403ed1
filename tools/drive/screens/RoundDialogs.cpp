// What opens over a game.
#include "common/Kit.h"
#include "game/model/GameModel.h"
#include "game/scene/BuyChangeCntDialog.h"
#include "game/scene/BuyHammerCntDialog.h"
#include "game/scene/ComboMasterReward.h"
#include "game/scene/GameScoreTargetTipLayer.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/PraiseBanner.h"
#include "game/scene/UI_ResueLayer.h"
#include "game/scene/UI_ResueLayer_v14_C.h"
#include "tools/drive/Screens.h"

namespace {

void showBanners() {
    float y = 900;
    // Both banners are created before the loop starts. The first is placed at 900 and the second
    // 200 lower, at 700, so that they can be seen together.
    for (auto* banner : {PraiseBanner::createNewBest(), PraiseBanner::createEncouragement("inspire_tips3")}) {
        banner->placeNear({winCentre().x, y}, 0);
        drive::show(banner);
        y -= 200;
    }
}

void showPrizeButton() {
    // Looks only at the direct children of the running scene, not further down the tree. Where no
    // GameUILayer is found among them, as outside a game, nothing happens.
    for (const auto& child : runningScene()->getChildren()) {
        if (auto* hud = dynamic_cast<GameUILayer*>(child.get())) hud->showBonus();
    }
}

void offerReviveAfter(drive::Arguments& arguments) {
    // The count is written to the shared model before the layer is created, as create() is given
    // no number of its own. It stays in the model after the layer has gone.
    GameModel::getInstance()->setOperateTimes(static_cast<int>(arguments.number(0)));
    drive::show(UI_ResueLayer_v14_C::create());
}

const drive::Screens kScreens = {
    {"PraiseBanner", showBanners},
    {"prize_button", showPrizeButton},
    {"GameScoreTargetTipLayer", [] { drive::show(GameScoreTargetTipLayer::create(1500, true, winCentre())); }},
    {"BuyChangeCntDialog", [] { drive::show(BuyChangeCntDialog::create(0)); }},
    {"BuyHammerCntDialog", [] { drive::show(BuyHammerCntDialog::create()); }},
    {"ComboMasterReward", [] { drive::show(ComboMasterReward::create()); }},
    {"UI_ResueLayer", [] { drive::show(UI_ResueLayer::create()); }},
    {"UI_ResueLayer_v14_C", offerReviveAfter},  // [MATCHES MADE]
    {"UI_PauseLayer", [] { drive::show(UI_Creator::createPauseLayer(false)); }},
};

}  // namespace
