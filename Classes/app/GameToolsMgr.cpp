/*
 * Stores a counter and two end times for each prop id, with coins passed on to the player's
 * balance instead. Adding and using up both read the count and write it back through
 * SetCountByPropId(), which therefore holds the rules for every change.
 */
#include "app/GameToolsMgr.h"

#include "Prelude.h"
#include "data/Coins.h"
#include "rules/Player.h"

namespace {

// Id 3 gives "KeyReWardProp3_Count". The spelling is part of the saved data: under a changed key,
// counts already stored would not be found.
std::string countKey(BrPropId id) { return fmt::format("KeyReWardProp{}_Count", static_cast<int>(id)); }

std::string endTimeKey(BrPropId id, bool fromEvent) {
    return fmt::format("KeyReWardProp{}{}_EndTime", fromEvent ? "Activity" : "", static_cast<int>(id));
}

}  // namespace

GameToolsMgr* GameToolsMgr::getGameInstance() {
    static GameToolsMgr instance;
    return &instance;
}

void GameToolsMgr::SaveLocalRewardProp(BrProp prop, bool, bool notify) {
    SetCountByPropId(prop.id, getCountByPropId(prop.id) + prop.count, notify);
}

int GameToolsMgr::getCountByPropId(BrPropId id) {
    return id == kPropCoins ? rules::player().getCurrentCoins() : Saved<int>{countKey(id)}.get();
}

void GameToolsMgr::SetCountByPropId(BrPropId id, int count, bool notify) {
    // This also covers using up a prop that has run out: 0 - 1 is dropped, the count stays 0 and
    // no notification goes out.
    if (count < 0) return;
    if (id == kPropCoins) return setCoins(count, coins_for::kOther, notify);
    Saved<int>{countKey(id)}.set(count);
    if (notify) Notifications::post("NOTIFICATION_TOOL_NUM_CHANGE");
}

double GameToolsMgr::GetEndTimeByPropId(BrPropId id, bool fromEvent) {
    return Saved<double>{endTimeKey(id, fromEvent)}.get();
}

void GameToolsMgr::SetEndTimeByPropId(BrPropId id, double time, bool fromEvent) {
    Saved<double>{endTimeKey(id, fromEvent)}.set(time);
}

double GameToolsMgr::getInfinityToolLastTime(BrPropId id) {
    // The later of the two ends counts. With ends at 1000 and 1600 and the clock at 1200, 400
    // seconds are left; once both have passed, the result is 0.
    const double end = std::max(GetEndTimeByPropId(id), GetEndTimeByPropId(id, true));
    return std::max(end - rules::deviceTime(), 0.0);
}

void GameToolsMgr::DeleteOneRewardProp(BrPropId id) {
    if (!IsInfinity(id)) SetCountByPropId(id, getCountByPropId(id) - 1, true);
}
