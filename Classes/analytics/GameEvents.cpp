// The events of a game in progress.
#include "analytics/Event.h"
#include "analytics/TAData.h"

using analytics::Event;

// Shared by the game_reborn event and the game's final report, so both use the same words. Kinds
// outside 1 to 3, 0 included, become "none".
std::string analytics::rebornName(int kind) {
    switch (kind) {
        case 1: return "free";
        case 2: return "video";
        case 3: return "coin";
        default: return "none";
    }
}

void TAData::SendEventGameStart(const GameEventBaseData& game, const std::string& startType,
                                const std::string& collectKind, int difficulty) {
    // The event is a temporary that is built and sent in one expression; nothing keeps it
    // afterwards.
    Event::GameBaseEvent(
        "game_start", game,
        {{"start_type", startType}, {"activity_order_module", collectKind}, {"difficulty_type", difficulty}})
        .Send();
}

// The table and library ids go out as gameplay_id and gamehouse_id, the keys that RoundFinish uses
// too.
void TAData::SendEventRoundStart(const GameEventBaseData& game, int round, int tableId, int libId, int difficulty) {
    Event::GameBaseEvent(
        "round_start", game,
        {{"round_id", round}, {"gameplay_id", tableId}, {"gamehouse_id", libId}, {"difficulty_type", difficulty}})
        .Send();
}

void TAData::SendEventRoundFinish(const GameEventBaseData& game, const RoundFinish& report) {
    // The report's properties are copied into the event, so the record stays as it was and can
    // still be read or changed by its owner.
    Event::GameBaseEvent("round_finish", game, report.properties()).Send();
}

void TAData::SendEventGameFinish(const GameEventBaseData& game, const GameFinish& report) {
    // The level and the game's data come first, then the members of the report in their declared
    // order.
    Event::GameBaseEvent("game_finish", game, report.properties()).Send();
}

void TAData::SendEventPropUsed(const GameEventBaseData& game, int round, int hintsUsed) {
    Event::GameBaseEvent("game_prop_use", game, {{"round_id", round}, {"prop_times", hintsUsed}}).Send();
}

void TAData::SendEventPropBuy(const GameEventBaseData& game, int propId, int payment) {
    // Any payment other than 2 or 3 counts as "free". This differs from rebornName, where only 1
    // is free and an unknown kind is "none". The chosen pointer is stored as text, because under
    // the C++20 rules std::variant does not turn a pointer into its bool alternative.
    const char* paidWith = payment == 2 ? "video" : payment == 3 ? "coin" : "free";
    Event::GameBaseEvent("game_prop_get", game, {{"prop_id", propId}, {"prop_buy", paidWith}}).Send();
}

void TAData::SendEventGameReborn(const GameEventBaseData& game, int mode, int kind, int times) {
    Event::GameBaseEvent("game_reborn", game,
                         {{"type_mode", mode}, {"reborn_type", analytics::rebornName(kind)}, {"reborn_times", times}})
        .Send();
}

// Has no properties of its own: just the level and the game's data.
void TAData::SendEventGameBack(const GameEventBaseData& game) { Event::GameBaseEvent("game_back", game, {}).Send(); }

void TAData::SendEventGamePause(const GameEventBaseData& game, const std::string& kind) {
    Event::GameBaseEvent("game_pause", game, {{"pause_type", kind}}).Send();
}

void TAData::SendEventGameTips(const GameEventBaseData& game, TaGamePopDialogType kind, int claim, int times) {
    // Every kind except Big is reported as "factors".
    const char* kindName = kind == TaGamePopDialogType::Big ? "big" : "factors";
    // These codes are not those of SendEventPropBuy: here 3 is "video" and 2 is "inter", while
    // there 2 is "video" and 3 is "coin".
    const char* claimName = claim == 3 ? "video" : claim == 2 ? "inter" : "free";
    Event::GameBaseEvent("game_number_tips", game,
                         {{"tips_type", kindName}, {"tips_claim_type", claimName}, {"tips_times", times}})
        .Send();
}

void TAData::SendEventGameAd(const GameEventBaseData& game, int kind, int position, const std::string& platform) {
    // Only 1 means fullscreen; any other kind is reported as a rewarded video.
    const char* kindName = kind == 1 ? "fullscreen" : "rewardedvideo";
    Event::GameBaseEvent("game_ad", game,
                         {{"ad_type", kindName}, {"ad_position", std::to_string(position)}, {"ad_platform", platform}})
        .Send();
}

void TAData::SendEventGameTap(const GameEventBaseData& game, const std::string& kind, int times) {
    Event::GameBaseEvent("game_tap", game, {{"tap_type", kind}, {"tap_times", times}}).Send();
}
