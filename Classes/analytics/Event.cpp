/*
 * Builds analytics events in layers and hands them to the platform as JSON text. GameBaseEvent
 * starts from BaseEvent, which itself goes through plain, so an event of a game reads level, game
 * data, own properties. Nothing leaves until Send, which checks the gate before it formats
 * anything.
 */
#include "analytics/Event.h"

#include "analytics/TAData.h"
#include "data/GameDataService.h"
#include "engine/core/Log.h"
#include "game/model/GameTypes.h"
#include "platform/ZPTA.h"

namespace analytics {

Event Event::plain(std::string name, Properties own) {
    Event event;
    event.m_name = std::move(name);
    event.m_properties = std::move(own);
    return event;
}

Event Event::BaseEvent(std::string name, Properties own) {
    // The list is taken by value, so putting the level in front does not change the caller's copy.
    own.insert(own.begin(), {"level", GameDataService::getGameInstance()->getPlayerLevel()});
    return plain(std::move(name), std::move(own));
}

Event Event::GameBaseEvent(std::string name, const GameEventBaseData& game, const Properties& own) {
    // Starts with no properties of its own, so that the game's data can follow the level directly
    // and the own ones come last.
    Event event = BaseEvent(std::move(name), {});
    event.setGameBaseData(game);
    event.m_properties.insert(event.m_properties.end(), own.begin(), own.end());
    return event;
}

void Event::setGameBaseData(const GameEventBaseData& game) {
    const Properties common{
        {"stage_id", std::to_string(game.stageId)},
        {"common_id", game.commonId},
        {"challenge_id", game.challengeId},
        {"activity_id", game.activityId},
        {"game_mode", game.gameMode},
        {"activity_is_open", game.activityIsOpen},
        {"activity_order_id", game.activityOrderId},
        {"activity_order_type", game.activityOrderType},
        {"activity_id_opening", game.activityIdOpening},
    };
    m_properties.insert(m_properties.end(), common.begin(), common.end());
}

void Event::Send() {
    TAData::getInstance();  // on a new installation this decides the gate
    if (!TAData::isSending()) return;
    // Formatting leaves the properties set, so the event keeps its content after sending.
    const std::string text = Format_E();
    engine::log("talog SendEvent {} {}", m_name, text);
    ZPTA::track(m_name, text);
}

}  // namespace analytics
