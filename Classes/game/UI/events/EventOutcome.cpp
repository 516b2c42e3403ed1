/*
 * Gathers what the current event gave into one plain value: a match fills the place and its tier,
 * the other kind the number of postcards. The fields of the other kind keep their 0, and readers
 * use that to tell the cases apart.
 */
#include "game/UI/events/EventOutcome.h"

#include "game/events/ActivityManager.h"
#include "game/events/MatchGameManager.h"
#include "game/events/PostcardProgress.h"

EventOutcome EventOutcome::of(int eventId, EActivityType kind) {
    EventCalendar* calendar = kind == kMatchEvent ? EventCalendar::ofMatches() : ActivityManager::instance();
    EventOutcome outcome{.eventId = eventId, .kind = kind, .resId = calendar->getActivityResId(calendar->getID())};
    if (kind == kMatchEvent) {
        const auto players = MatchGameManager::getInstance()->getPlayerDatas(MatchSortType::TotalScore);
        outcome.place = leaderboard::placeOfPlayer(players);
        outcome.placeTier = leaderboard::tierOfPlace(outcome.place);
    } else {
        outcome.cardCount = cardsShownFor(calendar->getCurrActivityData());
    }
    return outcome;
}

int EventOutcome::cardsShownFor(const ActivityData* record) {
    using namespace postcards;
    if (!record) return kCards;
    // With g for kLevelsPerGroup, the first card counts at won = g - 1, since (g - 1 + 1 + g) / 2g
    // is 1, and the second at 3g - 1.
    const int won = lastDoneLevel(record) + 1;
    return std::min((won + 1 + kLevelsPerGroup) / (2 * kLevelsPerGroup), kCards);
}
