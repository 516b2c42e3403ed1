// The timer that outlives every scene: it counts the gift box down, and once a second drives analytics and the events.
#pragma once

#include "Prelude.h"

class GlobalSchedule {
public:
    static constexpr unsigned kForever = 0xFFFFFFFE;

    // Ticks every `interval` seconds (0 is every frame) after `delay`; once, and then `repeat` more times.
    static void Start(float interval = 0, unsigned repeat = kForever, float delay = 0);
    static void Stop();
    static void Pause();
    static void Resume();

    GlobalSchedule(float interval, unsigned repeat, float delay);

private:
    void onFrame(float dt);
    void GlobalUpdate(float dt);

    static std::unique_ptr<GlobalSchedule> m_pSchedule;

    Timers m_timers;
    float m_interval;
    unsigned m_repeat;
    float m_nextWait;
    float m_waited = 0;
    float m_sinceLastSecond = 0;
};
