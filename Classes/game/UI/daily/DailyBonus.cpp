/*
 * Works out the current bonus day from the time and day of the last claim, and pays a claim. What
 * claim stores is what getTimeStyle reads next time.
 */
#include "game/UI/daily/DailyBonus.h"

#include "analytics/TAData.h"
#include "app/GameToolsMgr.h"
#include "data/Coins.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using rules::player;

namespace daily_bonus {

Today getTimeStyle() {
    const double last = player().getDBLatestLoadTime();
    if (last <= 0) return {};
    const int lastDay = player().getDBLoadDayCount();
    const double now = QHUtilities::getServerTime();
    // Without a server time the day counts as claimed, which blocks a claim.
    if (now <= 0 || QHUtilities::bSameDayWithUnixTimestamp(last, now)) return {lastDay, true};

    const auto next = QHUtilities::DateAddDays(plinvo::Sta::localDate(static_cast<int64_t>(last)), 1);
    const auto today = plinvo::Sta::localDate(static_cast<int64_t>(now));
    const bool unbroken = today.year == next.year && today.month == next.month && today.day == next.day;
    // After an unbroken day 3 comes 4, and after day 7 the remainder is 0, so day 1 follows. Any
    // gap also gives 1.
    return {unbroken ? std::max(lastDay, 0) % kDays + 1 : 1, false};
}

void claim(BrProp reward, int day) {
    if (reward.id == kPropCoins) {
        payCoins(reward.count, coins_for::kDailyReward);
    } else if (reward.id == kPropHint) {
        player().setGamePropTipsNum(player().getGamePropTipsNum() + reward.count);
    } else {
        GameToolsMgr::getGameInstance()->SaveLocalRewardProp(reward, false, true);
    }
    TAData::SendEventSign(day);
    player().setDBLatestLoadTime(QHUtilities::getBestKnownTime());
    player().setDBLoadDayCount(day);
}

}  // namespace daily_bonus
