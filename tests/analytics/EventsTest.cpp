/*
 * Checks the exact text of the events that TAData hands to the host. Each test calls a sender and
 * then sent(), which takes the calls made since the previous look, so one event must be read
 * before the next is sent. Payloads are mostly compared as strings, so that the order of the keys
 * and the difference between 5 and "5" are checked along with the values.
 */
#include "analytics/AnalyticsTest.h"
#include "game/model/GameTypes.h"

namespace {

class EventsTest : public AnalyticsTest {
protected:
    // This 7 turns up as "level" in the expected payloads, which shows that it is read from the
    // store.
    EventsTest() { Store::shared().setInt("PLAYER_LEVEL", 7); }

    // The one event sent since the last time, as "name payload".
    std::string sent() {
        const Lines lines = received("track");
        // Cuts off the leading "track ". Any other number of events becomes a text such as "0
        // events", which fails a comparison readably and lets a test expect silence.
        return lines.size() == 1 ? lines[0].substr(lines[0].find(' ') + 1) : fmt::format("{} events", lines.size());
    }

    // The numbers differ from one another, so two swapped fields would show in the header.
    const GameEventBaseData game{1, 2, 3, 4, TAData::GameModeCommon, true, 5, "", 6};
    const std::string gameHeader =
        R"( {"level":7,"stage_id":"1","common_id":2,"challenge_id":3,"activity_id":4,"game_mode":"Common",)"
        R"("activity_is_open":true,"activity_order_id":5,"activity_order_type":"","activity_id_opening":6,)";
};

TEST_F(EventsTest, EventsAroundTheGamesKeepTheirKeysOrderAndTypes) {
    // The rating event takes its trigger from here, not from an argument.
    Store::shared().setString("RateUsTriggerType", "rate_btn");
    // Lambdas without captures convert to plain function pointers, so each sender can sit beside
    // its expected payload.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { TAData::SendEventMoneyFlow(1, 0, 50, 430, 7, 2); },
         R"(money_flow {"level":7,"coin_type":1,"action":0,"change_num":50,"after_num":430,"reason":7,"sub_reason":2})"},
        {[] { TAData::SendEventTreasureUnlock(60, 0); }, R"(treasure_unlock {"level":7,"coin":"60","tool":"0"})"},
        {[] { TAData::SendEventThemeChange(TAData::ThemeTypeMat, TAData::ThemeUnlock, 5); },
         R"(theme_change {"level":7,"theme_type":"Mat","change_type":"Unlock","theme_id":"5"})"},
        {[] { TAData::SendEventDailyTask(2, plinvo::Clock::localTime(2027, 3, 4, 5, 6, 7)); },
         R"(daily_task {"level":7,"task_id":"2","task_day":"2027-03-04 05:06:07"})"},
        {[] { TAData::SendEventDailyChallenge(plinvo::Clock::localTime(2026, 12, 1), false); },
         R"(daily_challenge {"level":7,"challenge_date":"2026-12-01 00:00:00","is_today":false})"},
        {[] { TAData::SendDailySpinRewardInfo(2, 6); }, R"(turntable_reward {"turntable_times":2,"turntable_spin":6})"},
        {[] { TAData::SendEventCollectActFinishInfo(1, -1, 2, 3); },
         R"(collect_end_info {"vk_collect_type":1,"vk_collect_rank":-1,"vk_collect_times":2,"vk_collect_robot":3})"},
        {[] { TAData::SendEventRateUs(3); },
         R"(rating_main {"level":7,"rating_trigger":"rate_btn","rating_choose":3})"},
        {[] { TAData::SendEventOpenStoreReview(true); }, R"(open_store_review {"success":true})"},
    };
    for (const auto& [send, expected] : cases) {
        send();
        EXPECT_EQ(sent(), expected);
    }
}

TEST_F(EventsTest, EventsOfAGameBeginWithItsHeader) {
    TAData::SendEventGameStart(game, "NewDeal", "", 2);
    EXPECT_EQ(sent(),
              "game_start" + gameHeader + R"("start_type":"NewDeal","activity_order_module":"","difficulty_type":2})");
    TAData::SendEventRoundStart(game, 4, 31, 9, 1);
    EXPECT_EQ(sent(),
              "round_start" + gameHeader + R"("round_id":4,"gameplay_id":31,"gamehouse_id":9,"difficulty_type":1})");
    // The 4 is expected as the text "none", while the mode and the count stay numbers.
    TAData::SendEventGameReborn(game, 1, 4, 2);
    EXPECT_EQ(sent(), "game_reborn" + gameHeader + R"("type_mode":1,"reborn_type":"none","reborn_times":2})");
}

TEST_F(EventsTest, AFinishReportCarriesEveryKeyAssignedOrNot) {
    TAData::RoundFinish round;
    round.round_time_cost = 3;
    round.round_id = 2;
    TAData::SendEventRoundFinish(game, round);
    const std::string roundText = sent();
    EXPECT_TRUE(roundText.starts_with("round_finish" + gameHeader +
                                      R"("round_id":2,"gameplay_id":0,"is_round_clear":false,"last_tool":0,)"
                                      R"("use_tool":0,"round_time_cost":3.0,)"))
        << roundText;
    // Counting colons counts the keys: 10 from the header and 25 of the round's own.
    EXPECT_EQ(std::ranges::count(roundText, ':'), 35);

    TAData::SendEventGameFinish(game, {});
    EXPECT_EQ(std::ranges::count(sent(), ':'), 67);
}

TEST_F(EventsTest, OddTextsReachTheHostAsValidJson) {
    // The quotes, backslash and line break must be escaped, the emoji kept, and the stray byte
    // 0xff, which is not UTF-8, replaced by U+FFFD.
    TAData::SendEventGamePause(game, "\"a\\b\"\n😀\xff");
    EXPECT_EQ(sent(), "game_pause" + gameHeader + R"("pause_type":"\"a\\b\"\n😀�"})");
}

TEST_F(EventsTest, OnlyTheFirstGameReportsItsTutorial) {
    TAData::SendEventGuide(4, 3);
    EXPECT_EQ(sent(), R"(game_guide {"level":7,"step_id":"4","guide_state":3})");
    // With one play on record, a tutorial step sends nothing.
    Store::shared().setInt("PLAY_TIMES", 1);
    TAData::SendEventGuide(1, 2);
    EXPECT_EQ(sent(), "0 events");
}

TEST_F(EventsTest, ButtonTotalsIncludePressesWhileTheGateWasOff) {
    // While the gate is shut, presses are counted but not sent. One Continue now and one after it
    // opens make the 2 expected below, in a single event.
    Store::shared().setInt("TASendData", 0);
    TAData::SendEventButton(TaEventBtnType::Continue);
    TAData::SendEventButton(TaEventBtnType::ChallengePlay);
    Store::shared().setInt("TASendData", 1);
    TAData::SendEventButton(TaEventBtnType::Continue);

    const std::string text = sent();
    EXPECT_TRUE(text.starts_with(R"(button {"level":7,"button_guide_skip":0,)")) << text;
    EXPECT_NE(text.find(R"("button_newgame":0,"button_continue":2,"button_challenge_paly":1,)"), text.npos) << text;
    // The level and 31 button totals.
    EXPECT_EQ(std::ranges::count(text, ':'), 32);
    EXPECT_EQ(Store::shared().getInt("GAME_TA_BTN_CLICK_TIMES_28"), 2);
}

}  // namespace
