/*
 * Sends milestone events to Firebase and AppsFlyer. Opening the app compares the count of open
 * days with the saved one, so a second opening on the same day stops early. Levels have no such
 * memory: passing level 10 twice reports it twice. A closed ad raises the player's count of
 * watched videos only if it was rewarded.
 */
#include "app/StaMgr.h"

#include "Prelude.h"
#include "platform/ZBAppsFlyer.h"
#include "platform/ZPFirebase.h"
#include "rules/Player.h"

namespace {

constexpr Saved<int> kLastOpenDays{"StaMgr_lastOpenDays"};
constexpr int kMilestoneDays[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 20, 21, 28};
constexpr int kMilestoneLevels[] = {3, 5, 10, 20, 30, 50, 60, 70, 80, 90, 100, 120, 150};

// Only exact matches are sent: day 10 logs "day10", day 11 logs nothing.
void reportIfMilestone(std::string_view kind, int number, std::span<const int> milestones) {
    if (std::ranges::count(milestones, number) == 0) return;
    const std::string name = fmt::format("{}{}", kind, number);
    ZPFirebase::analyticsLogEvent(name, "");
    ZBAppsFlyer::logEvent(name, "{}");
}

}  // namespace

void StaMgr::onEventAppOpen() {
    const auto* usage = plinvo::ZembraSta::getInstance();
    const int days = usage->getAppOpenDays();
    if (getLastOpenDays() >= days) return;
    onEventLogin(days, usage->getAppOpenDaysCont());
    setLastOpenDays(days);
}

void StaMgr::onEventLogin(int days, int) { reportIfMilestone("day", days, kMilestoneDays); }
void StaMgr::onEventLevelPassed(int level) { reportIfMilestone("level", level, kMilestoneLevels); }

void StaMgr::onAdClosed(plinvo::ZembraSta::AdType, bool rewarded) {
    if (rewarded) rules::player().addWatchVideoNum();
}

int StaMgr::getLastOpenDays() { return kLastOpenDays.get(); }
void StaMgr::setLastOpenDays(int days) { kLastOpenDays.set(days); }
