// The packaged list of a calendar's events, and the clock that competitions run on.
#pragma once

#include "Prelude.h"
#include "game/events/ActivityData.h"

struct ScheduledEvent {
    int id = -1;
    EActivityType type = kPostCardEvent;
    // Local midnight of its first day; 0 when the entry gives none.
    int64_t firstDay = 0;
    int days = 0;
    int resId = 0;
    std::string name;
    // One level module for each level.
    std::vector<int> levels;
};

// In the order of the file: every search takes the first hit.
class EventSchedule {
public:
    EventSchedule() = default;
    explicit EventSchedule(const json::Value& config);

    const std::vector<ScheduledEvent>& events() const { return m_events; }
    const ScheduledEvent* find(int id) const;
    // The matches whose medals form a numbered series.
    std::vector<int> badgeSeries() const;

private:
    std::vector<ScheduledEvent> m_events;
};

namespace events {

constexpr int kFirstBadgeMatch = 95;

// A scrambled table of the package; null when it is missing or damaged.
json::Document readTable(const std::string& name);
// The server's time, or without one the device's time plus the offset that was last seen between the two.
double serverClock();
// "%Y-%m-%d %H:%M:%S" as local standard time; 0 when it is no such text.
int64_t parseLocalTime(const std::string& text);

}  // namespace events
