/*
 * Keeps the player's progress and rewards in m_activityDatas, one record for each event id.
 * readActivityData fills the map from the store or the file, and saveActivityData writes the whole
 * map back to both. endLevel and setMatchGameReword change the current event's record and then
 * save, so a change made through getCurrActivityData lasts only if the caller saves too.
 */
#include "analytics/TAData.h"
#include "game/events/EventCalendar.h"
#include "game/scene/GameDelegate.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

void EventCalendar::readActivityData() {
    const Saved<std::string> saved{m_names.records};
    std::string text = saved.get();
    if (text.empty()) {
        // Earlier versions kept progress only in the file.
        const auto* files = plinvo::FileManager::getInstance();
        text = files->readText(files->getWritablePath().append(m_names.file));
        // Text found in the file is copied to the store, so the next load no longer needs the
        // file.
        if (!text.empty()) saved.set(text);
    }
    m_activityDatas = parseActivityRecords(text);
}

void EventCalendar::saveActivityData() const {
    const std::string text = formatActivityRecords(m_activityDatas);
    const auto* files = plinvo::FileManager::getInstance();
    files->writeText(text, files->getWritablePath().append(m_names.file));
    Saved<std::string>{m_names.records}.set(text);
}

ActivityData EventCalendar::newRecord() const {
    // A postcard event with nine levels starts with nine zeros, a match with no flags. m_id and
    // m_type must already belong to the new event.
    return {.id = m_id, .levelFlags = std::vector<int>(m_type == kPostCardEvent ? getActivityLevelCount(m_id) : 0)};
}

ActivityData* EventCalendar::getCurrActivityData() {
    const auto found = m_activityDatas.find(m_id);
    return found == m_activityDatas.end() ? nullptr : &found->second;
}

bool EventCalendar::getIsActivityComplete(int id) const {
    const auto found = m_activityDatas.find(id);
    // A match is not complete by this test, however many of its levels were won; nor is an id that
    // the schedule lacks.
    return found != m_activityDatas.end() && getActivityType(id) == kPostCardEvent && found->second.isEveryLevelWon();
}

void EventCalendar::enterActivityGame(int level) {
    GameDelegate::isActivityGameMode = true;
    // The level reaches the game through these statics, so they are set before GoToGame.
    GameDelegate::activityLevelId = level;
    QHUtilities::GoToGame();
}

bool EventCalendar::endLevel(int level) {
    ActivityData* record = getCurrActivityData();
    if (!record) return false;
    const bool endsGroup = record->addAward(level, m_type);
    saveActivityData();
    // isComplete reads the record that addAward has just changed, so the finished count is checked
    // after the award.
    if (isComplete()) rules::player().setFinishActiveGameTimes(rules::player().getFinishActiveGameTimes() + 1);
    return endsGroup;
}

void EventCalendar::addTestData(int id, int level) {
    if (getActivityType(id) != kPostCardEvent) return;
    ActivityData fresh = newRecord();
    ActivityData& record = m_activityDatas.contains(id) ? m_activityDatas[id] : fresh;
    record.addAward(level, kPostCardEvent);
    m_activityDatas.emplace(record.id, record);
    saveActivityData();
}

void EventCalendar::setActivityTips(bool on) {
    // exchange returns the old value, so the store is written only when the dot changes.
    if (std::exchange(m_isTips, on) != on) saveTips(on);
}

void EventCalendar::announceReward() {
    setActivityTips(true);
    Notifications::post("NOTIFICATION_COLLECTION_RED_DOT");
    Notifications::post("EVENT_REFRESH_MAIN_PAGE_ACTIVITY_DATA");
}

void EventCalendar::setMatchGameReword(int tierA, int tierB) {
    if (m_type != kMatchEvent) return;
    const int now = static_cast<int>(getNowTime(m_id));
    if (ActivityData* record = getCurrActivityData()) {
        // Clearing first makes a second call replace the rewards instead of adding to them. Tiers
        // 2 and 0 leave one reward, with id 0 and lvl 2.
        record->rewards.clear();
        if (tierA >= 1) record->rewards[0] = {.actId = m_id, .id = 0, .time = now, .lvl = tierA, .type = 0};
        if (tierB >= 1) record->rewards[1] = {.actId = m_id, .id = 1, .time = now, .lvl = tierB, .type = 1};
        if (!record->rewards.empty()) announceReward();
    }
    // The total is counted after the record has changed, so it includes the new rewards.
    updateTaRewardData();
    saveActivityData();
}

std::vector<ARewardData> EventCalendar::getAllRewardData() const {
    std::vector<ARewardData> all;
    for (const auto& [id, record] : m_activityDatas)
        for (const auto& [rewardId, reward] : record.rewards) all.push_back(reward);
    // The two rewards of a match share one time; the stable sort keeps them in the record's order.
    std::ranges::stable_sort(all, std::greater{}, &ARewardData::time);
    return all;
}

int EventCalendar::getCurrentRewardCount() const {
    const auto found = m_activityDatas.find(m_id);
    return found == m_activityDatas.end() ? 0 : static_cast<int>(found->second.rewards.size());
}

int EventCalendar::getTotalRewardCount() const { return static_cast<int>(getAllRewardData().size()); }

void EventCalendar::updateTaRewardData() const {
    TAData::getInstance()->user.set.awards_activity.setValue(getTotalRewardCount());
}
