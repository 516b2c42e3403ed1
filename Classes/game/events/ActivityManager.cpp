/*
 * Chooses the tables and habits of the event calendar by test group, and looks up the game
 * parameters of an event's level. A lookup turns event and level into a module id and reads that
 * entry of the module table, so initConfig has to run first.
 */
#include "game/events/ActivityManager.h"

#include "rules/QHUtilities.h"

ActivityManager* ActivityManager::instance() {
    static ActivityManager calendar;
    return &calendar;
}

ActivityManager::ActivityManager()
    : EventCalendar({.id = "ACTIVITY_ID",
                     .tips = "ACTIVITY_TIPS",
                     .startSeen = "ACTIVITY_START_TIPS",
                     .endHandled = "ACTIVITY_END_TIPS",
                     .records = "ACTIVITY_DATA_BACKUP",
                     .file = "activityData.data",
                     .started = "EVENT_ACTIVITY_START"}) {}

EventCalendar::Habits ActivityManager::habits() const {
    const bool festivals = QHUtilities::IsABTestV3_B();
    // One test group flips all three habits together.
    return {.startsAtEight = !festivals, .endsByItself = festivals, .skipsFinishedPostcards = !festivals};
}

void ActivityManager::initConfig() {
    m_activityConfig =
        EventSchedule(events::readTable(QHUtilities::IsABTestV3_B() ? "activity_festival_cfg.txt" : "activity.txt"));
    // The module table depends on another test than the schedule, so the two can be combined in
    // four ways.
    m_moduleConfig = events::readTable(QHUtilities::IsTestCANewGamePlay() ? "activity_module_v15_d.txt" : "module.txt");
}

const json::Value& ActivityManager::levelModule(int id, int level) const {
    return json::member(m_moduleConfig, std::to_string(getActivityModuleId(id, level)));
}

int ActivityManager::getActivityGamePlayModel(int id, int level) const {
    const json::Value& entry = levelModule(id, level);
    // The table counts board types from 1 and the game from 0, so boardType 3 gives 2. A level
    // without an entry gets 0.
    return entry.IsObject() ? json::getInt(entry, "boardType") - 1 : 0;
}

int ActivityManager::getActivityCollectType(int id, int level) const {
    const json::Value& entry = levelModule(id, level);
    return entry.IsObject() ? json::getInt(entry, "gameType") : 1;
}

std::vector<int> ActivityManager::getActivityGameParam(int id, int level) const {
    return json::getInts(levelModule(id, level), "param");
}

int ActivityManager::getActivityLibId(int id, int level) const {
    return json::getInt(levelModule(id, level), "lib_id");
}

int ActivityManager::getMatchCollectionResIdx(int id, const std::vector<int>& ids) {
    constexpr int kDesigns = 5;
    const auto first = std::ranges::find(ids, events::kFirstBadgeMatch), own = std::ranges::find(ids, id);
    if (id <= events::kFirstBadgeMatch || first == ids.end() || own == ids.end()) return 0;
    // The second remainder handles a match listed before the first badge match: a distance of -1
    // gives -1, then 4, and a distance of 7 gives 2. A design whose first picture does not exist
    // falls back to 0.
    const int design = (static_cast<int>(own - first) % kDesigns + kDesigns) % kDesigns;
    return Files::exists(fmt::format("UI/activity/res/99/{0}/huizhang_{1}.png", design, 1)) ? design : 0;
}
