/*
 * Returns null from the shop factories and default-constructed points from the position getters,
 * so an animation aimed at one of those points can't rely on it matching an icon.
 */
#include "common/UI_Creator.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "game/UI/shop/UI_NewBundleBuyDialog.h"

Node* UI_Creator::createFreeCoinsDialog(int, int, Vec2) { return nullptr; }
Node* UI_Creator::createFaceShopScene() { return nullptr; }

Vec2 UI_IAPNewShopDialog::getCoinIconPos() const { return {}; }
// The index is ignored: every gift pack gets the same point.
Vec2 UI_IAPNewShopDialog::getGiftPackPos(int) const { return {}; }
Vec2 UI_IAPNewShopDialog::getPropIconPos() const { return {}; }
Vec2 UI_NewBundleBuyDialog::getGemsIconPos() const { return {}; }
Vec2 UI_NewBundleBuyDialog::getPropIconPos() const { return {}; }
UI_IAPNewShopDialog* UI_IAPNewShopDialog::create(Vec2) { return nullptr; }
