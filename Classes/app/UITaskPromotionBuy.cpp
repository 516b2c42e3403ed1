#include "app/UITaskPromotionBuy.h"

#include "Prelude.h"
#include "data/GameDataService.h"

double UITaskPromotionBuy::GetTaskLastTime() {
    const auto* player = GameDataService::getGameInstance();
    if (player->getSpecialIsBuyDone()) return 0;
    return std::max(player->getSpecialBuyTipEndTime() - plinvo::Sta::getTimeSinceEpoch(), 0.0);
}
