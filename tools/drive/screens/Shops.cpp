/*
 * Opens the shop dialogs at one common height, and the skin shop in three states. The skin entries
 * share showSkinFor, which changes a global table before the shop is created.
 */
#include "common/UI_Creator.h"
#include "game/UI/shop/FaceShopGoods.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "game/UI/shop/UI_NewBundleBuyDialog.h"
#include "game/UI/shop/UI_PromotionBuyDialog.h"
#include "tools/drive/Screens.h"

namespace {

constexpr int kDialogZ = 198;

void showSkinFor(UnlockType unlock) {
    // Entry 1 is the second skin. The change outlasts the shop, which is why the plain shop entry
    // also passes Free: it takes off a lock that one of the other two set earlier in the same run.
    gMaterialInfoConf[1].unlockType = unlock;
    drive::show(UI_Creator::createFaceShopScene(), kDialogZ);
}

const drive::Screens kScreens = {
    {"UI_IAPNewShopDialog", [] { drive::show(UI_IAPNewShopDialog::create({}), kDialogZ); }},
    {"UI_FreeCoinsDialog", [] { drive::show(UI_Creator::createFreeCoinsDialog(5, -1, {}), kDialogZ); }},
    {"UI_NewBundleBuyDialog", [] { drive::show(UI_NewBundleBuyDialog::create({}, true, nullptr), kDialogZ); }},
    {"UI_PromotionBuyDialog", [] { drive::show(UI_PromotionBuyDialog::create({}, true, nullptr), kDialogZ); }},
    {"UI_FaceShopScene", [] { showSkinFor(UnlockType::Free); }},
    // No item of this version is locked; these two lock the second skin.
    {"skin_for_coins", [] { showSkinFor(UnlockType::Coins); }},
    {"skin_for_video", [] { showSkinFor(UnlockType::Video); }},
};

}  // namespace
