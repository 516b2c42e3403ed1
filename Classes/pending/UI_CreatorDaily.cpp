/*
 * Makes the daily challenge scene and returns null for the bonus and prize views, so callers must
 * test those.
 */
#include "common/UI_Creator.h"
#include "game/UI/daily/UI_DailyChallengeScene.h"

// All four arguments are dropped, so the scene can't depend on them.
UI_DailyChallengeScene* UI_Creator::createDailyChallenge(int, int, int, bool) { return make<UI_DailyChallengeScene>(); }
Node* UI_Creator::createDailyBonusDialog(UI_DailyBonusDelegate*, Vec2) { return nullptr; }
UI_DailyBonusReward* UI_Creator::createDailyBonusReward(int, int, int, Vec2, Vec2, Vec2) { return nullptr; }
Node* UI_Creator::createPrizeDrawLayer(int, int, UI_PrizeDrawLayerDelegate*, Vec2, Vec2, bool) { return nullptr; }
Node* UI_Creator::createPrizeRewardLayer(int, int, Vec2, UI_PrizeRewardDelegate*) { return nullptr; }
