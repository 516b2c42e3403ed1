/*
 * Gathers the factory functions for the daily screens, so that callers can open a dialog without
 * including its header. They hold no state and pass their arguments on to the create function of
 * the class, packing loose numbers into a reward or a parameter struct on the way.
 */
#include "common/UI_Creator.h"
#include "game/UI/daily/UI_ChallengeTableViewLayer.h"
#include "game/UI/daily/UI_DailyBonusDialog.h"
#include "game/UI/daily/UI_DailyChallengeScene.h"
#include "game/UI/daily/UI_PrizeDrawLayer.h"

UI_DailyChallengeScene* UI_Creator::createDailyChallenge(int year, int month, int day, bool won) {
    return UI_DailyChallengeScene::create(year, month, day, won);
}

UI_ChallengeTableViewLayer* UI_Creator::createChallengeTableViewLayer() { return UI_ChallengeTableViewLayer::create(); }

Node* UI_Creator::createDailyBonusDialog(UI_DailyBonusDelegate* delegate, Vec2 coinTarget) {
    return UI_DailyBonusDialog::create(delegate, coinTarget);
}

// The unnamed fifth argument is ignored, so callers can pass an empty one.
UI_DailyBonusReward* UI_Creator::createDailyBonusReward(int kind, int count, int day, Vec2 from, Vec2,
                                                        Vec2 coinTarget) {
    // The cast does not check the number, so kind has to be a valid BrPropId.
    return UI_DailyBonusReward::create({static_cast<BrPropId>(kind), count}, day, from, coinTarget);
}

Node* UI_Creator::createPrizeDrawLayer(int placement, int level, UI_PrizeDrawLayerDelegate* delegate, Vec2 coinTarget,
                                       Vec2 from, bool guide) {
    return UI_PrizeDrawLayer::create({.placement = placement,
                                      .level = level,
                                      .delegate = delegate,
                                      .coinTarget = coinTarget,
                                      .from = from,
                                      .guide = guide});
}

UI_PrizeReward* UI_Creator::createPrizeRewardLayer(int kind, int amount, Vec2 flyTarget,
                                                   UI_PrizeRewardDelegate* delegate) {
    return UI_PrizeReward::create({static_cast<BrPropId>(kind), amount}, flyTarget, delegate);
}
