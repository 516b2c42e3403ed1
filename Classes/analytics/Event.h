// One analytics event: a name and its properties, built where it is sent.
#pragma once

#include "analytics/Properties.h"

struct GameEventBaseData;

namespace analytics {

class Event {
public:
    // Only the event's own properties.
    static Event plain(std::string name, Properties own);
    // The player's level, then its own.
    static Event BaseEvent(std::string name, Properties own);
    // The level, what every event of a game carries, then its own.
    static Event GameBaseEvent(std::string name, const GameEventBaseData& game, const Properties& own);

    // Dropped for good while the send gate is off.
    void Send();

private:
    // What every event of a game carries, after the level.
    void setGameBaseData(const GameEventBaseData& game);
    std::string Format_E() { return FormatModels(false, m_properties); }

    std::string m_name;
    Properties m_properties;
};

}  // namespace analytics
