/*
 * Plays short games and compares the analytics events they send, in order, with expected lines.
 * The fixture records the calls, and events() cuts each down to the properties a test cares about.
 * Counters on the model run over the whole game, so a round's own figures depend on the round
 * start and finish calls being made in order.
 */
#include "analytics/AnalyticsTest.h"
#include "game/model/ModelTest.h"

namespace {

class ReportsTest : public ModelTest<AnalyticsTest> {
protected:
    // The events sent since the last time, each as its name followed by those of these properties that it has.
    Lines events(std::initializer_list<const char*> properties) {
        Lines lines;
        for (const std::string& call : received("track")) {
            // A call reads as the word track, the event name and the JSON values, parted by
            // spaces. The name lies between the first two spaces, and the values may hold spaces
            // of their own.
            const size_t name = call.find(' ') + 1;
            const size_t payload = call.find(' ', name);
            const json::Document values = json::parse(call.substr(payload));
            std::string line = call.substr(name, payload - name);
            for (const char* key : properties) {
                // A property the event lacks is left out, so an expected line also shows which
                // properties are absent.
                if (json::has(values, key)) line += " " + json::write(json::member(values, key));
            }
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(ReportsTest, EachRoundCountsOnlyWhatHappenedInIt) {
    startGame(kPlayModelEasy);
    model.gameStart();
    model.TaRoundGameStart();
    model.setUseTipsCnt(3);
    model.setRoundClickTimes(7);
    model.setStageLevel(2);
    model.TaRoundGameFinish(false);
    model.TaRoundGameStart();
    // Tips are counted over the game. The first round used 3, so the second reports 5 - 3 = 2, and
    // its clicks are 7 - 7 = 0.
    model.setUseTipsCnt(5);
    model.setMergeCount(12);
    // Ending the game also closes the open second round, before the game's own finish event.
    endGame(2);
    EXPECT_EQ(
        events({"stage_id", "round_id", "is_round_clear", "use_tool", "round_operation_times", "end_type",
                "failProgress", "combo_average"}),
        (Lines{R"(game_start "1")", R"(round_start "1" 1)", R"(round_finish "1" 1 true 3 7)", R"(round_start "1" 2)",
               R"(round_finish "1" 2 false 2 0)", R"(game_finish "1" "complete" 0.75 0.0)"}));
    // One of the two rounds was cleared.
    EXPECT_EQ(TAData::getInstance()->user.set.round_winnum.getValue(), 0.5f);
}

TEST_F(ReportsTest, TheEndTextTellsHowAChallengeWent) {
    const auto properties = {"game_mode", "end_type", "is_clear", "is_today"};
    startChallenge(12, 16);
    // Going home reports a finish but does not end the game, so endGame still sends its own
    // events.
    model.TAEventGameFinish(GameEndType::Home);
    endGame(1);
    EXPECT_EQ(events(properties), (Lines{R"(game_finish "Challenge" "home" false)", R"(round_finish "Challenge")",
                                         R"(game_finish "Challenge" "daily_lose" true)", "daily_challenge true"}));
    // The 16th was today for this fixture and the 15th is not. A win also sends daily_task.
    startChallenge(12, 15);
    endGame(1, true);
    EXPECT_EQ(events(properties),
              (Lines{R"(game_finish "Challenge" "daily_win" true)", "daily_task", "daily_challenge false"}));
}

TEST_F(ReportsTest, TheTutorialIsLevelOneAndHasNoRounds) {
    Lines levels;
    plinvo::ZembraSta::getInstance()->setListener([&](const std::string& report) { levels.push_back(report); });
    player.SetGuided(false);
    startGame(kPlayModelEasy);
    model.gameStart();
    // Sends nothing in the tutorial, as the expected events show.
    model.TaRoundGameStart();
    endGame(1);
    EXPECT_EQ(events({"stage_id", "game_mode"}), (Lines{R"(game_start "0" "Guide")", R"(game_finish "0" "Guide")"}));

    startGame(kPlayModelEasy);
    // The play time is reported in whole seconds, so 61.9 becomes 61. The level is 2 because the
    // tutorial took 1, and no playLevel is sent since gameStart is not called.
    model.setPlayTime(61.9f);
    endGame(4);
    EXPECT_EQ(levels, (Lines{"playLevel 1 -", "levelEnd 1 true 0 -",
                             R"(levelEnd 2 true 0 {"remain_life":61,"big_block_num":4})"}));
}

}  // namespace
