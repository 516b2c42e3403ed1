/*
 * Picks one event of the schedule as current and carries it from start to end. initData loads the
 * schedule, the saved id and the records, then resumes the saved event or lets initNextActivity
 * choose another. From then on update compares the clock with m_startTime and m_endTime, and a
 * zero in either puts it to rest. startActivity and endActivity store that a notice was dealt
 * with, and endActivity also moves on to the next event. habits() decides whether an ended event
 * waits for that call.
 */
#include "game/events/EventCalendar.h"

#include "game/events/ActivityManager.h"
#include "game/events/MatchGameManager.h"
#include "game/events/MatchManager.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

EventCalendar* EventCalendar::ofMatches() {
    if (QHUtilities::IsABTestV3_B()) return MatchManager::instance();
    return ActivityManager::instance();
}

void EventCalendar::initData() {
    if (!rules::player().getActiveGameOpen()) return;
    initConfig();
    m_isTips = readTips();
    m_id = readCurrId();
    readActivityData();
    // The hook runs after the records are read and before m_id is looked up, so an override that
    // changes either one decides what is resumed.
    didLoadRecords();
    if (m_activityConfig.find(m_id)) resumeSavedEvent();
    m_isInited = true;
}

void EventCalendar::resumeSavedEvent() {
    makeCurrent(m_id);
    m_isOpen = isRunning(m_id);
    if (m_isOpen) {
        m_startTips = !readStartTips();
        return initActivityInfo();
    }
    if (getNowTime(m_id) >= static_cast<double>(m_endTime)) {
        // With its times kept, the first tick ends it.
        if (!habits().endsByItself) m_startTime = m_endTime = 0;
        // The end notice is owed only to a player who saw the start. The ended event then stays
        // current until endActivity.
        m_endTips = readStartTips() && !readEndTips();
        if (m_endTips) return initActivityInfo();
    }
    initNextActivity();
}

void EventCalendar::makeCurrent(int id) {
    m_id = id;
    m_startTime = getActivityStartTime(id);
    m_endTime = getActivityEndTime(id);
}

bool EventCalendar::isRunning(int id) const {
    const double now = getNowTime(id);
    return now >= static_cast<double>(getActivityStartTime(id)) && now < static_cast<double>(getActivityEndTime(id));
}

void EventCalendar::initNextActivity() {
    m_startTime = m_endTime = 0;
    saveEndTips(false);
    saveStartTips(false);
    const bool skipsFinished = habits().skipsFinishedPostcards;
    // The first event in file order that has not ended wins, whether it runs or is still to come.
    // When none is left, the zeroed times keep update idle.
    for (const ScheduledEvent& event : m_activityConfig.events()) {
        if (skipsFinished && getIsActivityComplete(event.id)) continue;
        if (getNowTime(event.id) >= static_cast<double>(getActivityEndTime(event.id))) continue;
        if (isRunning(event.id)) {
            saveCurrId(event.id);
            m_startTips = true;
        }
        makeCurrent(event.id);
        return initActivityInfo();
    }
}

void EventCalendar::initActivityInfo() {
    const ScheduledEvent* event = m_activityConfig.find(m_id);
    m_type = event ? event->type : kPostCardEvent;
    m_resId = event ? event->resId : 0;
    if (m_type == kMatchEvent) MatchGameManager::getInstance()->init();
    // emplace keeps a record that exists, so progress survives a second call. newRecord reads
    // m_type, which must be set by now.
    if (m_activityDatas.emplace(m_id, newRecord()).second) saveActivityData();
}

void EventCalendar::update() {
    if (!m_isInited || m_startTime < 1 || m_endTime < 1) return;
    const double now = getNowTime(m_id);
    if (now > static_cast<double>(m_endTime)) return noticeEnd();
    const double elapsed = now - static_cast<double>(m_startTime);
    if (elapsed < 0) return;
    if (!m_isOpen) {
        m_isOpen = m_startTips = true;
        saveCurrId(m_id);
        Notifications::post(m_names.started);
    }
    if (m_type == kMatchEvent && elapsed >= MatchGameManager::kQuietSeconds)
        MatchGameManager::getInstance()->calcInitScore();
}

void EventCalendar::noticeEnd() {
    const bool endsByItself = habits().endsByItself;
    if (!endsByItself && !m_isOpen) return;
    m_isOpen = false;
    // Zeroed times stop later ticks from ending the event again.
    m_startTime = m_endTime = 0;
    m_endTips = true;
    if (endsByItself) {
        endActivity();
    } else {
        Notifications::post("EVENT_ACTIVITY_END");
    }
}

void EventCalendar::startActivity() {
    if (m_id < 0) return;
    m_startTips = false;
    saveStartTips(true);
    saveCurrId(m_id);
    initActivityInfo();
    rules::player().setOpenActiveGameTimes(rules::player().getOpenActiveGameTimes() + 1);
}

void EventCalendar::endActivity() {
    if (m_id < 0) return;
    // This must come before initNextActivity, which can replace m_type with that of the next
    // event.
    if (m_type == kMatchEvent) MatchGameManager::getInstance()->endMatch();
    m_endTips = m_isOpen = false;
    saveEndTips(true);
    initNextActivity();
}
