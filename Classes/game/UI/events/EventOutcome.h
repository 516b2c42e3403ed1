// What an ended event gave the player, as its end dialog tells it.
#pragma once

#include "game/events/ActivityData.h"

struct EventOutcome {
    int eventId = 0;
    EActivityType kind = kPostCardEvent;
    int resId = 0;
    int cardCount = 0;
    // A match's medal: 1 to 3 for those places, 4 for the rest of the first ten, 0 for none.
    int placeTier = 0;

    // Of the event that is current; read it before ending the event.
    static EventOutcome of(int eventId, EActivityType kind);

    // Each postcard counts from one level before the one that earns it. With no record there are all four.
    static int cardsShownFor(const ActivityData* record);
    // Places count from 1; 0 is none.
    static int tierOfPlace(int place) { return place <= 3 ? place : place <= 10 ? 4 : 0; }

    int pageCount() const { return cardCount > 1 ? cardCount : 1; }
};
