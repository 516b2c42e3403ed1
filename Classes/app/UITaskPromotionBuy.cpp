/*
 * Decides when the timed offer may follow a game, and shows one of two dialogs; both report to the
 * same delegate, so closing either moves the queue on.
 */
#include "app/UITaskPromotionBuy.h"

#include "game/UI/shop/UI_NewBundleBuyDialog.h"
#include "game/UI/shop/UI_PromotionBuyDialog.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using rules::deviceTime;
using rules::player;

double UITaskPromotionBuy::GetTaskLastTime() {
    if (player().getSpecialIsBuyDone()) return 0;
    // An end time of 1000 leaves 60 seconds at 940; at 1010 the result is 0, not -10.
    return std::max(player().getSpecialBuyTipEndTime() - deviceTime(), 0.0);
}

bool UITaskPromotionBuy::bShowPopTaskInGame() {
    constexpr int kFirstGame = 8;
    const auto isToday = [](double time) { return QHUtilities::bSameDayWithUnixTimestamp(time, deviceTime()); };
    const int games = player().getPlayTimes();
    const double lastShown = player().getLastSpecialBuyTipTime();
    if (games < kFirstGame) return false;
    if (lastShown == 0) return true;
    // The eighth game may show the offer even if it was already shown today, until ShowTaskUI sets
    // the done flag.
    if (games == kFirstGame && !player().getSpecialBuyTipDone() && isToday(player().getLastLoadGameTime())) return true;
    return !isToday(lastShown) && QHUtilities::getTodayPlayTimes() >= 2;
}

void UITaskPromotionBuy::ShowTaskUI() {
    player().setSpecialBuyTipDone(true);
    if (QHUtilities::canShowNewBundle(true)) return present(UI_NewBundleBuyDialog::create({}, true, this));
    present(UI_PromotionBuyDialog::create({}, true, this));
}
