#include "commerce/UI_AdBreakReward.h"
#include "common/Kit.h"
#include "game/UI/shop/FaceShopGoods.h"
#include "game/UI/shop/UI_GameCenterScene.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "game/UI/shop/UI_NewBundleBuyDialog.h"
#include "game/UI/shop/UI_PromotionBuyDialog.h"
#include "tools/drive/Screens.h"

namespace {

void showSkinFor(UnlockType unlock) {
    gMaterialInfoConf[1].unlockType = unlock;
    drive::show(UI_Creator::createFaceShopScene(), kDialogZ);
}

plinvo::AppMoreItem sampleGame(int number) {
    const char* titles[] = {"Bamboo Walk", "Desert Steps", "Maple Hill", "Quiet Lake"};
    return plinvo::AppMoreItem({.id = std::to_string(number),
                                .title = titles[number],
                                .description = "A calm puzzle for every day",
                                .link = "https://example.org/games",
                                .localImagePath = QHUtilities::getBgPreviewPath(number)});
}

void showMoreGames() {
    QHUtilities::getInstance()->setMore({sampleGame(0), sampleGame(1), sampleGame(2), sampleGame(3)});
    drive::show(UI_Creator::createGameCenterScene(true), kDialogZ);
}

void showVideoOffers() {
    auto* layer = Layer::create();
    addModalBackdrop(layer, 160);
    layer->add(UI_Creator::createCountDownFreeVideo({}, true), {.at = winCentre()});
    layer->add(UI_Creator::createQHCountDownFlip({}, true));
    drive::show(layer, kDialogZ);
}

const drive::Screens kScreens = {
    {"UI_GameCenterScene", showMoreGames},
    {"UI_MoreGameDialog", [] { drive::show(UI_MoreGameDialog::create(sampleGame(3)), kDialogZ); }},
    {"UI_AdBreakReward", [] { drive::show(UI_AdBreakReward::create(), kDialogZ); }},
    {"video_offers", showVideoOffers},
    {"UI_IAPNewShopDialog", [] { drive::show(UI_IAPNewShopDialog::create({}), kDialogZ); }},
    {"UI_FreeCoinsDialog", [] { drive::show(UI_Creator::createFreeCoinsDialog(5, -1, {}), kDialogZ); }},
    {"UI_NewBundleBuyDialog", [] { drive::show(UI_NewBundleBuyDialog::create({}, true, nullptr), kDialogZ); }},
    {"UI_PromotionBuyDialog", [] { drive::show(UI_PromotionBuyDialog::create({}, true, nullptr), kDialogZ); }},
    {"UI_SpecialBuyDialog", [] { drive::show(UI_SpecialBuyDialog::create(), kDialogZ); }},
    {"UI_FaceShopScene", [] { showSkinFor(UnlockType::Free); }},
    // No item of this version is locked; these two lock the second skin.
    {"skin_for_coins", [] { showSkinFor(UnlockType::Coins); }},
    {"skin_for_video", [] { showSkinFor(UnlockType::Video); }},
};

}  // namespace
