/*
 * Defines the factory functions for the finish pop-ups, each of which passes its arguments
 * straight on to the class's own create. Those that return a plain Node* spare their callers from
 * knowing the concrete dialog type.
 */
#include "common/UI_Creator.h"
#include "game/UI/finish/UI_EndShowReward.h"
#include "game/UI/finish/UI_FinishGetStarDialog.h"
#include "game/UI/finish/UI_StarBoxDialog.h"
#include "game/UI/finish/UI_UpdateReward.h"
#include "game/UI/finish/UI_UpdateTipDialog.h"
#include "game/UI/finish/UI_VideoReward.h"

Node* UI_Creator::createFinishGetStarDialog(UI_FinishGetStarDelegate* delegate) {
    return UI_FinishGetStarDialog::create(delegate);
}

Node* UI_Creator::createStarBoxDialog(UI_StarBoxDelegate* delegate, bool full) {
    return UI_StarBoxDialog::create(delegate, full);
}

UI_VideoReward* UI_Creator::createVideoReward(int kind, int amount, Vec2 coinTarget, UI_VideoRewardDelegate* delegate) {
    return UI_VideoReward::create(kind, amount, coinTarget, delegate);
}

// Takes no delegate, so the concrete type is returned: a caller that wants to hear of the end must
// still call setDelegate on it.
UI_EndShowReward* UI_Creator::createEndShowReward() { return UI_EndShowReward::create(); }

Node* UI_Creator::createUpdateTipDialog(bool forced, Vec2 coinTarget, UI_UpdateTipDelegate* delegate) {
    return UI_UpdateTipDialog::create(forced, coinTarget, delegate);
}

Node* UI_Creator::createUpdateReward(Vec2 coinTarget, UI_UpdateRewardDelegate* delegate) {
    return UI_UpdateReward::create(coinTarget, delegate);
}
