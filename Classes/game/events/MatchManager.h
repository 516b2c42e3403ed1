// The separate calendar of match events that players of two earlier versions keep. It is idle for everyone else.
#pragma once

#include "game/events/EventCalendar.h"

class MatchManager : public EventCalendar {
public:
    // Set once the hall must no longer open the match's start notice by itself.
    static inline bool sForbidPopMatchOpenFlag = false;

    static MatchManager* instance();
    MatchManager();

    void initConfig() override;
    void update() override;
    void setActivityRewardData(const ActivityRecords& records) { m_activityDatas = records; }

private:
    Habits habits() const override {
        return {.startsAtEight = true, .endsByItself = true, .skipsFinishedPostcards = true};
    }
};
