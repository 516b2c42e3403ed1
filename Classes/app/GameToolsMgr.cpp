#include "app/GameToolsMgr.h"

#include "Prelude.h"
#include "data/Coins.h"
#include "rules/Player.h"

namespace {

std::string countKey(BrPropId id) { return fmt::format("KeyReWardProp{}_Count", static_cast<int>(id)); }

}  // namespace

GameToolsMgr* GameToolsMgr::getGameInstance() {
    static GameToolsMgr instance;
    return &instance;
}

void GameToolsMgr::SaveLocalRewardProp(BrProp prop, bool, bool notify) {
    const int held = prop.id == kPropCoins ? rules::player().getCurrentCoins() : Saved<int>{countKey(prop.id)}.get();
    SetCountByPropId(prop.id, held + prop.count, notify);
}

void GameToolsMgr::SetCountByPropId(BrPropId id, int count, bool notify) {
    if (count < 0) return;
    if (id == kPropCoins) return setCoins(count, coins_for::kOther, notify);
    Saved<int>{countKey(id)}.set(count);
    if (notify) Notifications::post("NOTIFICATION_TOOL_NUM_CHANGE");
}
