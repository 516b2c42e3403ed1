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

Event Event::withLevel(std::string name, Properties own) {
    own.insert(own.begin(), {"level", GameDataService::getGameInstance()->getPlayerLevel()});
    return plain(std::move(name), std::move(own));
}

Event Event::inGame(std::string name, const GameEventBaseData& game, const Properties& own) {
    Properties all{
        {"stage_id", std::to_string(game.playCount)},
        {"common_id", game.commonGameCount},
        {"challenge_id", game.challengeGameCount},
        {"activity_id", game.activityGameCount},
        {"game_mode", game.gameMode},
        {"activity_is_open", game.isActivityOpen},
        {"activity_order_id", game.openActivityId},
        {"activity_order_type", game.activityOrderType},
        {"activity_id_opening", game.activityLevelId},
    };
    all.insert(all.end(), own.begin(), own.end());
    return withLevel(std::move(name), std::move(all));
}

void Event::Send() {
    TAData::getInstance();  // on a new installation this decides the gate
    if (!TAData::isSending()) return;
    const std::string text = Format_E();
    engine::log("talog SendEvent {} {}", m_name, text);
    ZPTA::track(m_name, text);
}

}  // namespace analytics
