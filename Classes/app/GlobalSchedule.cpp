/*
 * Gathers frame times into ticks of the chosen interval, and ticks into steps of at least a second
 * that drive analytics and the events. One schedule exists at a time, and starting again replaces
 * it.
 */
#include "app/GlobalSchedule.h"

#include "analytics/TAData.h"
#include "game/events/ActivityManager.h"
#include "game/events/MatchManager.h"
#include "game/scene/GameDelegate.h"

std::unique_ptr<GlobalSchedule> GlobalSchedule::m_pSchedule;

void GlobalSchedule::Start(float interval, unsigned repeat, float delay) {
    m_pSchedule = std::make_unique<GlobalSchedule>(interval, repeat, delay);
}

void GlobalSchedule::Stop() { m_pSchedule.reset(); }

void GlobalSchedule::Pause() {
    if (m_pSchedule) m_pSchedule->m_timers.setPaused(true);
}

void GlobalSchedule::Resume() {
    if (m_pSchedule) m_pSchedule->m_timers.setPaused(false);
}

GlobalSchedule::GlobalSchedule(float interval, unsigned repeat, float delay)
    : m_interval(interval), m_repeat(repeat), m_nextWait(delay > 0 ? delay : interval) {
    // The first wait is the delay, or a normal interval when no delay is given.
    m_timers.everyFrame("tick", [this](float dt) { onFrame(dt); });
}

void GlobalSchedule::onFrame(float dt) {
    m_waited += dt;
    if (m_waited < m_nextWait) return;
    m_nextWait = m_interval;
    // The count is tested before it drops, so a repeat of 2 ticks three times. The last tick still
    // runs its update below.
    if (m_repeat != kForever && m_repeat-- == 0) m_timers.cancelAll();
    // Passes on the time really waited, not the interval, so the gift box loses no time to late
    // frames.
    GlobalUpdate(std::exchange(m_waited, 0));
}

void GlobalSchedule::GlobalUpdate(float dt) {
    GameDelegate::countBoxRemainTime -= dt;
    m_sinceLastSecond += dt;
    if (m_sinceLastSecond < 1) return;
    // Starts from zero, without making up for lost steps: a tick of 5 seconds drives the services
    // once.
    m_sinceLastSecond = 0;
    TAData::getInstance()->OnUpdateTime();
    ActivityManager::instance()->update();
    MatchManager::instance()->update();
}
