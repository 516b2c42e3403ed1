/*
 * Each factory returns null and ignores any delegate it is given, so callers must test the result
 * and can't wait for a delegate callback.
 */
#include "common/UI_Creator.h"

Node* UI_Creator::createFinishGetStarDialog(UI_FinishGetStarDelegate*) { return nullptr; }
Node* UI_Creator::createStarBoxDialog(UI_StarBoxDelegate*, bool) { return nullptr; }
Node* UI_Creator::createVideoReward(int, int, Vec2, UI_VideoRewardDelegate*) { return nullptr; }
UI_EndShowReward* UI_Creator::createEndShowReward() { return nullptr; }
Node* UI_Creator::createUpdateTipDialog(bool, Vec2, UI_UpdateTipDelegate*) { return nullptr; }
Node* UI_Creator::createUpdateReward(Vec2, UI_UpdateRewardDelegate*) { return nullptr; }
