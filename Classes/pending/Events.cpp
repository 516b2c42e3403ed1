/*
 * Answers event, contest and ranking queries with constants, so no answer depends on an argument
 * or on an earlier call. Each manager accessor builds its object as a function-local static on
 * first use and returns the same pointer afterwards; the program owns it, and callers must not
 * delete it.
 */
#include "game/events/ActivityManager.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/CollectActDataManager.h"
#include "game/events/MatchGameManager.h"
#include "game/events/MatchManager.h"

void EventCalendar::initData() {}
void EventCalendar::update() {}
std::string EventCalendar::getActivityName(int) const { return {}; }
// Negative, unlike the counts beside it, so rule it out before using it as an index.
int EventCalendar::getActivityResId(int) const { return -1; }
int EventCalendar::getCurrentRewardCount() const { return 0; }
int EventCalendar::getTotalRewardCount() const { return 0; }

ActivityManager* ActivityManager::instance() {
    static ActivityManager calendar;
    return &calendar;
}
int ActivityManager::getActivityGamePlayModel(int, int) const { return 0; }
int ActivityManager::getActivityCollectType(int, int) const { return 1; }
std::vector<int> ActivityManager::getActivityGameParam(int, int) const { return {}; }
int ActivityManager::getActivityLibId(int, int) const { return 0; }

MatchManager* MatchManager::instance() {
    static MatchManager calendar;
    return &calendar;
}

MatchGameManager* MatchGameManager::getInstance() {
    static MatchGameManager leaderboard;
    return &leaderboard;
}
int MatchGameManager::getSelfCurMatchGameOrder(MatchSortType) { return 0; }
int MatchGameManager::getSelfBestMatchGameOrder(MatchSortType) { return 0; }

CollectActConfigManager* CollectActConfigManager::instance() {
    static CollectActConfigManager schedule;
    return &schedule;
}
bool CollectActConfigManager::isInCollectActMode() { return false; }
int CollectActConfigManager::getCurCollectActId() { return 0; }
// Stays 1 while the current id is 0, so it can't tell whether a contest is running; ask
// isInCollectActMode for that.
int CollectActConfigManager::getCurCollectActResId() { return 1; }
float CollectActConfigManager::getCurCollectActSelfScore() { return 0; }
int CollectActConfigManager::getJoinedCollectActCount() { return 0; }
int CollectActConfigManager::getCurCollectActRobotTableId() { return 0; }
bool CollectActConfigManager::isGetCollectAct1stFrame() { return false; }

// An empty list, so a loop over the ids runs zero times.
std::vector<int> ActivityManager::getMatchIds() const { return {}; }

CollectActDataManager* CollectActDataManager::getInstance() {
    static CollectActDataManager progress;
    return &progress;
}
int CollectActDataManager::getCollectAct1stCount() { return 0; }
