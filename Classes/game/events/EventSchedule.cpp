/*
 * Turns a packaged table into a list of events and supplies the clock and the date parsing that
 * the calendars rely on. The constructor reads one event from each member of the table and keeps
 * their order, which decides the hits of later searches. serverClock also stores the offset it
 * measures, so a later call without a server can use it.
 */
#include "game/events/EventSchedule.h"

#include <ctime>

#include "common/QHUtils.h"
#include "data/CodeMixUtil.h"
#include "game/events/EventText.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"
#include "sdk/ResourceKey.h"

EventSchedule::EventSchedule(const json::Value& config) {
    if (!config.IsObject()) return;
    for (auto member = config.MemberBegin(); member != config.MemberEnd(); ++member) {
        const json::Value& entry = member->value;
        // The member's name is the event's id: "95" becomes 95.
        m_events.push_back({.id = events::leadingInt(member->name.GetString()),
                            .type = json::getInt(entry, "type"),
                            .firstDay = events::parseLocalTime(json::getString(entry, "startTime")),
                            .days = json::getInt(entry, "day"),
                            .resId = json::getInt(entry, "resId"),
                            .name = json::getString(entry, "name"),
                            .levels = json::getInts(entry, "levels")});
    }
}

const ScheduledEvent* EventSchedule::find(int id) const {
    const auto found = std::ranges::find(m_events, id, &ScheduledEvent::id);
    // The pointer leads into m_events and is invalid once the schedule is replaced. A negative id
    // finds nothing, even if an entry carries it.
    return id < 0 || found == m_events.end() ? nullptr : &*found;
}

std::vector<int> EventSchedule::badgeSeries() const {
    std::vector<int> ids;
    for (const ScheduledEvent& event : m_events)
        if (event.id >= events::kFirstBadgeMatch && event.type == kMatchEvent) ids.push_back(event.id);
    return ids;
}

namespace events {

json::Document readTable(const std::string& name) {
    const std::string scrambled = Files::read(CodeMixUtil::getInstance()->getJsonCfgPath(name));
    return QHUtils::GetJsonDataFromStr(plinvo::StringUtil::xorstr(scrambled, plinvo::resourceKey()), false);
}

double serverClock() {
    const double server = QHUtilities::getServerTime();
    // A negative value means no server time. If the server last said 1,060 when the device said
    // 1,000, a device time of 1,100 now gives 1,160.
    if (server < 0) return rules::deviceTime() + rules::player().getServerTimerOffset();
    rules::player().setServerTimerOffset(server - rules::deviceTime());
    return server;
}

int64_t parseLocalTime(const std::string& text) {
    // The zeroed fields leave tm_isdst at 0, so mktime reads the text as standard time in summer
    // too.
    std::tm fields{};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields)) return 0;
    const std::time_t seconds = std::mktime(&fields);
    return seconds == -1 ? 0 : seconds;
}

}  // namespace events
