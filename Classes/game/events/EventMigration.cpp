/*
 * Splits the records of one calendar between this calendar and the match calendar, once per
 * player. Old events are found in the old table, and their successors in the two new schedules by
 * picture set. Both results are saved before the flag is set, so a run that stops early is
 * repeated.
 */
#include "game/events/ActivityManager.h"
#include "game/events/MatchManager.h"
#include "rules/Player.h"

namespace {

constexpr int kSingleCalendarVersion = 3;

}  // namespace

void ActivityManager::checkChangeActivityData() {
    GameDataService& player = rules::player();
    if (player.GetDiffVersion() != kSingleCalendarVersion || player.getChangeActivityDataFlag()) return;

    for (const ScheduledEvent& event : m_activityConfig.events()) {
        if (!isRunning(event.id)) continue;
        saveCurrId(event.id);
        makeCurrent(event.id);
        m_startTips = true;
        break;
    }

    const EventSchedule old(events::readTable("activity.txt"));
    const std::vector<int> badgeSeries = old.badgeSeries();
    MatchManager* matchCalendar = MatchManager::instance();
    // getActIdByResId below searches this schedule, so it has to be loaded first.
    matchCalendar->initConfig();

    ActivityRecords postcards, matches;
    // The record that an old event moves to; null when it has no successor.
    const auto successor = [&](int oldId, bool isMatch) -> ActivityData* {
        const ScheduledEvent* event = old.find(oldId);
        if (!event) return nullptr;
        const int id = isMatch ? matchCalendar->getActIdByResId(getMatchCollectionResIdx(oldId, badgeSeries) + 1)
                               : getActIdByResId(event->resId);
        if (id == -1) return nullptr;
        // The first call creates the record and later calls return the same one, so both loops
        // below fill one record.
        ActivityData& record = (isMatch ? matches : postcards)[id];
        record.id = id;
        return &record;
    };

    for (const auto& [id, record] : m_activityDatas) {
        if (ActivityData* moved = successor(id, old.find(id) && old.find(id)->type == kMatchEvent)) {
            moved->levelFlags = record.levelFlags;
            moved->rewards = record.rewards;
        } else {
            // A record without a successor stays in this calendar under its old id.
            postcards[id] = record;
        }
    }
    // The rewards copied above still carry the old actId; this pass overwrites them with the new
    // one. It reads m_activityDatas, so it must finish before that is replaced.
    for (ARewardData reward : getAllRewardData()) {
        if (ActivityData* moved = successor(reward.actId, reward.type >= 1)) {
            reward.actId = moved->id;
            moved->rewards[reward.id] = reward;
        }
    }

    m_activityDatas = postcards;
    saveActivityData();
    matchCalendar->setActivityRewardData(matches);
    matchCalendar->saveActivityData();
    player.setChangeActivityDataFlag(true);
}
