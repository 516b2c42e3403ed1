/*
 * Checks what reaches the host when TAData is created, launched, changed and uploaded. Destroying
 * the instance stands for a restart: the next access builds a new one from the same store. Reading
 * the host calls uses them up, those of other methods included, so each expectation covers only
 * the steps since the one before.
 */
#include "analytics/AnalyticsTest.h"
#include "platform/ZPPlugin.h"
#include "platform/ZPTA.h"

namespace {

class TADataTest : public AnalyticsTest {
protected:
    // Fetched anew at each use, since a reference kept across destroyInstance would dangle.
    static TAData& analytics() { return *TAData::getInstance(); }
    Store& store = Store::shared();
};

TEST_F(TADataTest, TheGateOpensForANewPlayerAndStaysOpen) {
    TAData::SendEventSign(1);
    // The gate was decided with no plays on record, and five plays do not shut it after a restart.
    store.setInt("PLAY_TIMES", 5);
    TAData::destroyInstance();
    TAData::SendEventSign(2);
    EXPECT_EQ(received("track|userEnable"),
              (Lines{R"(track sign {"level":1,"sign_day":1})", R"(track sign {"level":1,"sign_day":2})"}));
}

TEST_F(TADataTest, ForAnEarlierPlayerOnlySuperPropertiesAndTheLoginGoOut) {
    store.setInt("PLAY_TIMES", 1);
    analytics();
    EXPECT_EQ(received("userEnable"), Lines{"userEnable false"});

    // Going back to no plays does not open the gate again: the event and the user upload below
    // still stay out of the calls.
    store.setInt("PLAY_TIMES", 0);
    store.setString("TALoginID", "known");
    TAData::destroyInstance();
    analytics();
    EXPECT_EQ(received("setSuperProperties|userEnable").size(), 16u);

    analytics().Launch();
    analytics().user.Upload();
    analytics().common.sound.setValue(false);
    TAData::SendEventSign(1);
    EXPECT_EQ(received("track|user.*|login|setSuperProperties"),
              (Lines{"login known", R"(setSuperProperties {"sound":false})"}));
}

TEST_F(TADataTest, PushesTheSuperPropertiesOneByOneWhenCreated) {
    store.setInt("My_Coins", 250);
    store.setInt("CHALLENGE_TIMES", 4);
    store.setInt("CHALLENGE_WINS", 1);
    analytics();
    std::string pushed;
    for (const std::string& line : received("setSuperProperties")) pushed += line.substr(line.find('{'));
    // One win in 4 challenges gives the rate 0.25.
    EXPECT_EQ(pushed, R"({"play_days":0}{"stage":0}{"sound":true}{"bg_music":false}{"best_point":0.0}{"coin":250})"
                      R"({"earned_coins":0}{"normal_stage":0}{"activity_stage":0}{"challenge_stage":4})"
                      R"({"challenge_win_rate":0.25}{"last_add":0}{"last_numbers":0}{"last_formation":"0"})"
                      R"({"last_operation":0}{"last_error_times":0})");
}

TEST_F(TADataTest, TheFirstLaunchDescribesThePlayerAndLaterOnesOnlyTheVisit) {
    analytics().Launch();
    // The id joins the device id and the seconds of the first launch, and the launch in 2027 must
    // log in with the same one.
    const std::string loginId =
        ZPPlugin::getPersistentDeviceIdEx() + std::to_string(plinvo::Clock::localTime(2026, 12, 16, 12));
    analytics().user.Upload();
    const Lines first = received("login|userSet.*");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], "login " + loginId);
    EXPECT_EQ(first[1], R"(userSetOnce {"bundle_id":"com.orvan.varnisk",)"
                        R"("first_game_start_time":"2026-12-16 12:00:00","channel":"google play"})");
    const json::Document described = json::parse(first[2].substr(first[2].find('{')));
    EXPECT_EQ(described.MemberCount(), 30u);
    EXPECT_FALSE(json::has(described, "last_pay_time"));
    EXPECT_EQ(json::getString(described, "device_id"), ZPTA::getDeviceId());

    setClock(2027, 1, 2, 3, 4, 5);
    TAData::destroyInstance();
    analytics().Launch();
    analytics().user.Upload();
    EXPECT_EQ(received("login|userSet.*"),
              (Lines{"login " + loginId, R"(userSetOnce {"bundle_id":"com.orvan.varnisk"})",
                     R"(userSet {"country_code":"US","last_login_time":"2027-01-02 03:04:05"})"}));
}

TEST_F(TADataTest, AnUploadHoldsTheLatestValuesAssignedSinceTheLastOne) {
    TAData::User& user = analytics().user;
    user.set.last_coin.setValue(1);
    user.set.round_winnum.setValue(0.1f);
    user.set.total_common.setValue(-1);
    user.set.last_coin.setValue(2);
    user.Upload();
    user.Upload();
    // Only the last coin value goes out, the keys do not follow the order of assignment, and 0.1f
    // shows its digits as a double. The second upload finds nothing to send.
    EXPECT_EQ(received("userSet.*"),
              Lines{R"(userSet {"total_common":-1,"last_coin":2,"round_winnum":0.10000000149011612})"});
}

TEST_F(TADataTest, UploadsSlowDownAndALaunchOnANewDayStartsThemOver) {
    const auto uploadsWithin = [this](int seconds) {
        std::vector<int> moments;
        for (int second = 1; second <= seconds; ++second) {
            analytics().user.set.last_coin.setValue(second);
            analytics().OnUpdateTime();
            // The value was changed just before, so a clean state means that this very call
            // uploaded.
            if (!analytics().user.getIsDirty()) moments.push_back(second);
        }
        // The pattern must match the whole method name, so userSetOnce is not counted.
        EXPECT_EQ(received("userSet").size(), moments.size());
        return moments;
    };
    analytics().Launch();
    // The gaps after the first upload are 120, 180, 300 and 300 calls. A launch on the same day
    // keeps that pace, so ten more calls upload nothing; on a new day the first call uploads and
    // the next upload comes 120 later.
    EXPECT_EQ(uploadsWithin(910), (std::vector{3, 123, 303, 603, 903}));
    analytics().Launch();
    EXPECT_EQ(uploadsWithin(10), std::vector<int>{});
    setClock(2026, 12, 17);
    analytics().Launch();
    EXPECT_EQ(uploadsWithin(130), (std::vector{1, 121}));
}

TEST_F(TADataTest, AStartIsReportedAfterTwoSecondsAndAReturnAtOnce) {
    TAData::SendEventAppLaunch(true);
    TAData::SendEventAppLaunch(false);
    // The return is out before two seconds have passed, though it was sent second; by 2.1 seconds
    // the start has followed.
    host().run(1.9);
    EXPECT_EQ(received("track"), Lines{R"(track app_launch {"level":1,"is_first_launch":false})"});
    host().run(0.2);
    EXPECT_EQ(received("track"), Lines{R"(track app_launch {"level":1,"is_first_launch":true})"});
}

}  // namespace
