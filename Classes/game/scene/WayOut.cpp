/*
 * Leaves a game by building the hall scene on a chosen tab, passing along the challenge date from
 * the model or the postcard flags.
 */
#include "game/scene/WayOut.h"

#include "common/Kit.h"
#include "game/UI/events/UI_PostCardLayer.h"
#include "game/UI/hall/HallParts.h"
#include "game/model/CurrentGame.h"

void way_out::toStartPage() { UI_Creator::createHallScene({.tab = hall::homeTab()}); }

void way_out::toChallengePage(bool crowned) {
    UI_Creator::createHallScene({.tab = hall::challengeTab(),
                                 .year = model().getChallengeYear(),
                                 .month = model().getChallengeMonth(),
                                 .day = model().getChallengeDay(),
                                 .challengeWon = crowned});
}

void way_out::toPostcards(bool showReward) {
    // Outside this test group the postcard screen is laid over the current scene and the function
    // returns, so no hall is created.
    if (!QHUtilities::IsABTestV3_B()) return showOverScene(UI_PostCardLayer::create(showReward, true));
    UI_Creator::createHallScene(
        {.tab = hall::kPostcardTab, .postcardShowReward = showReward, .postcardEndToHall = true});
}
