// Attribution milestones: days on which the game was opened, and levels passed.
#pragma once

class StaMgr {
public:
    static void onEventLevelPassed(int level);
    static void onEventLevelEnd();
};
