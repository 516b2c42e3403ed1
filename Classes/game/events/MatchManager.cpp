/*
 * Sets up the shared EventCalendar for matches, with storage keys and a schedule table of its own
 * and an update() that runs only for certain test groups.
 */
#include "game/events/MatchManager.h"

#include "rules/QHUtilities.h"

MatchManager* MatchManager::instance() {
    static MatchManager calendar;
    return &calendar;
}

MatchManager::MatchManager()
    : EventCalendar({.id = "MATCH_ID",
                     .tips = "MATCH_TIPS",
                     .startSeen = "MATCH_START_TIPS",
                     .endHandled = "MATCH_END_TIPS",
                     .records = "MATCH_DATA_BACKUP",
                     .file = "matchData.data",
                     .started = "EVENT_MATCH_START"}) {}

void MatchManager::initConfig() { m_activityConfig = EventSchedule(events::readTable("activity_rank_cfg.txt")); }

// Being in V3_B is not enough, since V6_E switches the calendar off again.
void MatchManager::update() {
    if (QHUtilities::IsABTestV3_B() && !QHUtilities::IsABTestV6_E()) EventCalendar::update();
}
