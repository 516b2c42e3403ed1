// The calendar of time-limited events, and the game parameters of their levels.
#pragma once

#include "game/events/EventCalendar.h"

class ActivityManager : public EventCalendar {
public:
    static ActivityManager* instance();
    ActivityManager();

    void initConfig() override;

    // Levels count from 1.
    int getActivityGamePlayModel(int id, int level) const;
    int getActivityCollectType(int id, int level) const;
    std::vector<int> getActivityGameParam(int id, int level) const override;
    int getActivityLibId(int id, int level) const;

    // Which of the five medal designs a match of the series `ids` has.
    static int getMatchCollectionResIdx(int id, const std::vector<int>& ids);
    // Moves the progress of data version 3 from its old event ids to those of the two calendars, once.
    void checkChangeActivityData();

private:
    Habits habits() const override;
    void didLoadRecords() override { checkChangeActivityData(); }
    const json::Value& levelModule(int id, int level) const;

    json::Document m_moduleConfig;
};
