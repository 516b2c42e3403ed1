// Attribution milestones: days on which the game was opened, and levels passed.
#pragma once

#include "sdk/ZembraSta.h"

class StaMgr {
public:
    static void onEventLevelPassed(int level);
    static void onEventLevelEnd();
    static void onEventLogin(int days, int daysInARow);

    static void onAdShown(plinvo::ZembraSta::AdType) {}
    static void onAdClick(plinvo::ZembraSta::AdType) {}
    static void onAdCompleted(plinvo::ZembraSta::AdType) {}
    static void onAdClosed(plinvo::ZembraSta::AdType type, bool rewarded);
};
