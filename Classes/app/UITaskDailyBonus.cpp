/*
 * Lets the daily bonus into the queue from the fifth game on, unless the player is in test group
 * V3_E or has already claimed today.
 */
#include "app/UITaskDailyBonus.h"

#include "common/UI_Creator.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using rules::player;

bool UITaskDailyBonus::bShowPopTaskUI() {
    constexpr int kFirstGame = 5;
    constexpr double kSecondsToWaitForVideo = 120;
    const double now = QHUtilities::getServerTime(), claimed = player().getDBLatestLoadTime();
    if (QHUtilities::IsABTestV3_E() || player().getPlayTimes() < kFirstGame || now <= 0) return false;
    if (claimed <= 0) return true;
    if (QHUtilities::bSameDayWithUnixTimestamp(claimed, now)) return false;
    // After a claim on an earlier day, the dialog waits until an ad is ready or more than 120
    // seconds have passed since the app was entered.
    return rules::deviceTime() - player().getEnterAppTime() > kSecondsToWaitForVideo ||
           QHUtilities::hasAdReward(ADRewardType::GoodInterstitial, false);
}

void UITaskDailyBonus::ShowTaskUI() { present(UI_Creator::createDailyBonusDialog(this, {})); }
