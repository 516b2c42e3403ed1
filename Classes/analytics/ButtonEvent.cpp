/*
 * Counts button taps and reports them as running totals. A tap first goes into its own counter in
 * GameDataService; then the counters of all the buttons in the table are read back, so one
 * "button" event carries the whole table and not just the button that was tapped. The order of the
 * table is the order of the properties in the payload.
 */
#include "analytics/Event.h"
#include "analytics/TAData.h"
#include "data/GameDataService.h"

namespace {

using enum TaEventBtnType;

// The misspelt keys are the ones that the analytics service knows.
constexpr std::pair<const char*, TaEventBtnType> kReportedButtons[] = {
    {"button_guide_skip", GuideSkip},
    {"button_guide_continue", GuideContinue},
    {"button_guide_replay", GuideReplay},
    {"button_challenge", Challenge},
    {"button_challenge_More", ChallengeMore},
    {"button_newgame", NewGame},
    {"button_continue", Continue},
    {"button_challenge_paly", ChallengePlay},
    {"button_challenge_page", ChallengePage},
    {"button_data", Data},
    {"button_data_relax", DataRelax},
    {"button_data_normal", DataNormal},
    {"button_data_expert", DataExpert},
    {"button_statistic", Statistic},
    {"button_collection_daily", CollectionDaily},
    {"button_collection_activity", CollectionActivity},
    {"button_journery", Journey},
    {"button_journery_open_join", JourneyOpenJoin},
    {"button_journery_open_close", JourneyOpenClose},
    {"button_journery_main", JourneyMain},
    {"button_set_rate", SetRate},
    {"button_league_open_join", LeagueOpenJoin},
    {"button_league_open_close", LeagueOpenClose},
    {"button_activity_open_join", ActivityOpenJoin},
    {"button_activity_open_close", ActivityOpenClose},
    {"button_shake", Shake},
    {"button_set_share", SetShare},
    {"button_set_fb", SetFacebook},
    {"button_set_ins", SetInstagram},
    {"button_set_ytb", SetYouTube},
    {"button_set", Settings},
};

}  // namespace

void TAData::SendEventButton(TaEventBtnType button) {
    GameDataService* data = GameDataService::getGameInstance();
    // Counted before the totals are read, so that the event includes this tap. A button without a
    // row in the table is still counted and still sends the event, but its total is not in it.
    data->addTaButtonClickTimes(static_cast<int>(button));

    analytics::Properties totals;
    for (const auto& [key, counter] : kReportedButtons) {
        totals.push_back({key, data->getTaButtonClickTimes(static_cast<int>(counter))});
    }
    // BaseEvent puts the player's level in front of the totals.
    analytics::Event::BaseEvent("button", std::move(totals)).Send();
}
