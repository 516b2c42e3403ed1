// The calendar of time-limited events, and the game parameters of their levels.
#pragma once

#include <vector>

#include "game/events/EventCalendar.h"

class ActivityManager : public EventCalendar {
public:
    static ActivityManager* instance();

    // Levels count from 1.
    int getActivityGamePlayModel(int id, int level) const;
    int getActivityCollectType(int id, int level) const;
    std::vector<int> getActivityGameParam(int id, int level) const;
    int getActivityLibId(int id, int level) const;
    std::vector<int> getMatchIds() const;
};
