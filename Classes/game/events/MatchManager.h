// The separate calendar of match events that players of two earlier versions keep.
#pragma once

#include "game/events/EventCalendar.h"

class MatchManager : public EventCalendar {
public:
    static MatchManager* instance();
};
