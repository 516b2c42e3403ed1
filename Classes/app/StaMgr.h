// Attribution milestones: days on which the game was opened, and levels passed.
#pragma once

#include "sdk/ZembraSta.h"

class StaMgr {
public:
    static void onAppStart() { onEventAppOpen(); }
    static void onAppForeground() { onEventAppOpen(); }
    static void onAppBackground() {}
    // Reports each new day of play once.
    static void onEventAppOpen();
    static void onEventLogin(int days, int daysInARow);
    static void onEventLevelPassed(int level);
    static void onEventLevelEnd() {}

    static void onAdShown(plinvo::ZembraSta::AdType) {}
    static void onAdClick(plinvo::ZembraSta::AdType) {}
    static void onAdCompleted(plinvo::ZembraSta::AdType) {}
    static void onAdClosed(plinvo::ZembraSta::AdType type, bool rewarded);

    static int getLastOpenDays();
    static void setLastOpenDays(int days);
    static int getUserPropTipsLimit() { return 15; }
};
