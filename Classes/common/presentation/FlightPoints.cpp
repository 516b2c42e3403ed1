/*
 * Chooses where flying rewards start and land from the screens open at the moment of the call. The
 * order of the checks is the priority.
 */
#include "common/Presentation.h"
#include "game/UI/hall/UI_HallPageStart.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "game/UI/shop/UI_NewBundleBuyDialog.h"
#include "game/scene/GameInterface.h"

bool Presentation::checkIapShopOpen() { return UI_IAPNewShopDialog::instance != nullptr; }

Vec2 Presentation::getTopGemsIconPtW() {
    auto* game = GameInterface::GetInstance();
    // An open shop that takes no flying coins is passed over for the game or the hall.
    if (auto* shop = UI_IAPNewShopDialog::instance; shop && shop->takesFlyingCoins()) return shop->getCoinIconPos();
    if (game->IsInGame()) return game->GetTopGemIconPos();
    if (auto* hall = UI_HallScene::instance) return hall->getCoinIconPos();
    return {};
}

Vec2 Presentation::getGemsFlyStartPos(int pack) {
    if (auto* shop = UI_IAPNewShopDialog::instance) return shop->getGiftPackPos(pack);
    if (auto* bundle = UI_NewBundleBuyDialog::instance) return bundle->getGemsIconPos();
    return winCentre();
}

Vec2 Presentation::getPropsFlyStartPos() {
    if (auto* shop = UI_IAPNewShopDialog::instance) return shop->getPropIconPos();
    auto* bundle = UI_NewBundleBuyDialog::instance;
    // During a game the bundle dialog gives the zero point, which flyProps takes as a sign to skip
    // the flight.
    return bundle && !GameInterface::GetInstance()->IsInGame() ? bundle->getPropIconPos() : Vec2{};
}

Vec2 Presentation::getPropsFlyEndPos() {
    if (auto* page = UI_HallPageStart::instance) return page->getContinueBtnPos();
    return GameInterface::GetInstance()->getPropTipsPos();
}
