// What an ended event gave the player, as its end dialog tells it.
#pragma once

#include "game/events/ActivityData.h"

struct EventOutcome {
    int eventId = 0;
    EActivityType kind = kPostCardEvent;
    int resId = 0;
    int cardCount = 0;
    // In a match: the final place and its medal; 0 for none.
    int place = 0, placeTier = 0;

    // Of the event that is current; read it before ending the event.
    static EventOutcome of(int eventId, EActivityType kind);

    // Each postcard counts from one level before the one that earns it. With no record there are all four.
    static int cardsShownFor(const ActivityData* record);

    int pageCount() const { return cardCount > 1 ? cardCount : 1; }
};
