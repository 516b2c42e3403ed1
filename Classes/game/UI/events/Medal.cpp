/*
 * Lays a numbered face over the medal's picture: tier 2 takes face_2, kTopTenTier takes face_7 for
 * place 7 and face_0 without a place.
 */
#include "game/UI/events/Medal.h"

#include "game/events/Leaderboard.h"
#include "rules/QHUtilities.h"

bool Medal::init(int matchId, int tier, int place) {
    setPicture(QHUtilities::getMatchCollectionPath(matchId, tier));
    const int number = tier >= 1 && tier < leaderboard::kTopTenTier ? tier : place;
    add(Sprite::create(fmt::format("UI/activity/medal/face_{}.png", number)), {.at = centre()});
    return true;
}
