/*
 * Picks the game after which to ask for a rating: group V6_D has a rule of its own, V1_B asks
 * after game 3, and the rest after game 7.
 */
#include "app/UITaskRateUs.h"

#include "common/UI_Creator.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using rules::player;

bool UITaskRateUs::bShowPopTaskUI() {
    if (QHUtilities::IsABTestV6_D()) return QHUtilities::canPopRateInFinish_V6D();
    const int games = player().getPlayTimes();
    if (player().getRateUsTipDone()) return false;
    if (QHUtilities::IsABTestV1_B()) {
        if (QHUtilities::IsOrganic() && !QHUtilities::IsTestMode("GameTest")) return false;
        return games == 3 && !player().getRateUsIsTriggerInGame();
    }
    if (QHUtilities::IsOrganic() || games != 7 || player().getRateUsTaskPop()) return false;
    // A yes already records the trigger, so this question is not free of side effects.
    player().setRateUsTriggerType("7");
    return true;
}

void UITaskRateUs::ShowTaskUI() {
    player().setRateUsTaskPop(true);
    present(UI_Creator::createRateDialog(this, false));
}
