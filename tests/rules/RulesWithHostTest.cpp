// The rules whose inputs come from the host, or whose effects reach it.
#include "analytics/TAData.h"
#include "data/GameDataMgr.h"
#include "data/GameSharedService.h"
#include "data/SaGameConfig.h"
#include "platform/ZPPlugin.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"
#include "support/HostTest.h"
#include "support/NoticeCounter.h"

using rules::player;
using Q = QHUtilities;
using Texts = std::vector<std::string>;

class RulesWithHost : public HostTest {
protected:
    // Runs before the body of a test, so the flag is stored before a test makes its first tracked
    // change.
    RulesWithHost() { Store::shared().setInt("TASendData", 1); }

    // A failed ASSERT leaves only this helper: the test is marked as failed but runs on.
    void set(const char* name, const char* value) { ASSERT_TRUE(services().set(name, value)); }

    /// The calls of these methods since the last look, as "method argument argument".
    Texts callsOf(const std::set<std::string>& methods) {
        Texts found;
        // Takes the whole log, so calls that the filter leaves out are gone for the next look too.
        // Methods to be compared with each other must be asked for together.
        const auto log = calls();
        for (const auto& call : json::items(log)) {
            std::string line = json::getString(call, "method");
            if (!methods.contains(line)) continue;
            // Texts are added as they are, other values as JSON: a level reads \"onUserLevel 2\".
            for (const auto& argument : json::items(call, "args"))
                line += " " + json::asString(argument, json::write(argument));
            found.push_back(line);
        }
        return found;
    }
};

TEST_F(RulesWithHost, ACoinChangeIsStoredAnnouncedAndReportedOnce) {
    // Written straight to the store, so the opening balance is neither announced nor reported.
    Store::shared().setInt("My_Coins", 100);
    NoticeCounter changes("NOTIFICATION_COINS_NUM_CHANGE");
    // From 100, the first value changes nothing, -1 is refused, 120 earns 20 and its repetition
    // earns nothing more.
    for (int balance : {100, -1, 120, 120}) player().setCurrentCoins(balance, true, 7, 2);
    player().setCurrentCoins(90, false, 4, 1);

    EXPECT_EQ(player().getCurrentCoins(), 90);
    EXPECT_EQ(player().getEarnedCoins(), 20);
    EXPECT_EQ(Store::shared().getInt("Spend_Coins"), 30);
    // The fall to 90 passes false and gives no notice, though it is stored and reported like the
    // rise.
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(TAData::getInstance()->user.set.last_coin.getValue(), 90);
    EXPECT_EQ(
        callsOf({"track"}),
        (Texts{
            R"(track money_flow {"level":1,"coin_type":1,"action":0,"change_num":20,"after_num":120,"reason":7,"sub_reason":2})",
            R"(track money_flow {"level":1,"coin_type":1,"action":1,"change_num":30,"after_num":90,"reason":4,"sub_reason":1})"}));
}

TEST_F(RulesWithHost, DailyTasksAreToldAtTheirExactCounts) {
    // The values lie around and beyond the targets. Ten setter calls give just four events, one
    // for each task; a test for \"at least\" would tell a task again at every higher count.
    for (int games : {99, 100, 101, 200}) player().setPlayTimes(games);
    for (int times : {0, 1, 2}) {
        player().setDailyGoalsPlayChallengeTimes(times);
        player().setDailyGoalsPlayVideoTimes(times);
    }
    Texts expected;
    for (int task = 0; task < 4; ++task) expected.push_back(fmt::format(R"(onGameEvent daily_task {{"id":{}}})", task));
    EXPECT_EQ(callsOf({"onGameEvent"}), expected);
}

TEST_F(RulesWithHost, TheGroupIsAssignedAndAcknowledgedOnce) {
    player().setTA_AB_Ver("1.0.16");
    // The cases build on each other. Without force, group 5 does not replace the missing group,
    // which the label shows as x. Forcing group 0 sends the one acknowledgement; the later change
    // to 4 alters the label but sends no second one.
    for (auto [group, force, label, acks] : {std::tuple{-2, false, "1.0.16.x", 0u},
                                             {5, false, "1.0.16.x", 0u},
                                             {0, true, "1.0.16.0", 1u},
                                             {4, true, "1.0.16.4", 0u}}) {
        Q::setFirebaseABIndex(group, force);
        Q::CoreChannelAckGroup();
        Q::UploadABTest();
        EXPECT_EQ(TAData::getInstance()->common.ab_test.getValue(), label);
        EXPECT_EQ(callsOf({"ackGroup"}).size(), acks);
    }
}

TEST_F(RulesWithHost, OnlyKnownTesterSwitchesTakeEffect) {
    set("tester", "testButton,VideoTest");
    EXPECT_TRUE(player().ShouldGuide());
    // The first three levels cost 5, 10 and 15, so one call climbs from level 1 to 4 and leaves 3.
    // The host hears of each level passed, not only of the last.
    player().setExperUpdateNum(5 + 10 + 15 + 3);
    Q::aotuoLevelUp();
    EXPECT_EQ(player().getExperUpdateNum(), 3);
    EXPECT_EQ(callsOf({"onUserLevel"}), (Texts{"onUserLevel 2", "onUserLevel 3", "onUserLevel 4"}));
}

TEST_F(RulesWithHost, AReviewEndsInTheSheetOrTheStorePage) {
    // If the sheet fails, the store page is opened after it; without a sheet the page opens at
    // once. The tracked event comes last in all three cases and tells whether the sheet succeeded.
    const std::tuple<const char*, Texts, const char*> cases[] = {
        {"succeed", {"startGoogleReview", "track"}, "true"},
        {"fail", {"startGoogleReview", "gotoAppStore", "track"}, "false"},
        {"none", {"gotoAppStore", "track"}, "false"},
    };
    for (const auto& [answer, expected, success] : cases) {
        set("review", answer);
        Q::openStoreReview();
        // Gives the host time to answer before the result is handled; the second run lets what
        // follows from it reach the log.
        host().run(5);
        ZPPlugin::onLoadAppStoreReviewResult();
        host().run(1);

        Texts seen = callsOf({"startGoogleReview", "gotoAppStore", "track"});
        // Stops the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(seen.empty());
        EXPECT_NE(seen.back().find(success), std::string::npos) << seen.back();
        // Cuts each line to its method name, which must wait until the success has been read from
        // the full line.
        for (std::string& call : seen) call = call.substr(0, call.find(' '));
        EXPECT_EQ(seen, expected) << answer;
    }
}

TEST_F(RulesWithHost, RatingDependsOnSourceAndCountry) {
    player().setPlayTimes(2);
    set("source", "tapjoy");
    EXPECT_TRUE(Q::canShowRateDialog());
    // The player's country is US and 70 is the general chance. The first matching entry wins, so
    // US:30 beats US:5. A space before the name prevents the match, entries without a value are
    // passed over, and a value that is no number reads as 0.
    for (auto [list, chance] :
         {std::pair{"[]", 70}, {"[GB:0,US:30,US:5]", 30}, {"[ US:30]", 70}, {"[US,,US:]", 70}, {"[US:x]", 0}}) {
        setRemoteSettings(fmt::format(R"({{"03_RateInStoreProb": 70, "03_RateInStoreCountry": "{}"}})", list));
        EXPECT_EQ(SaGameConfig::GetRateInStoreProb(), chance) << list;
    }
    set("source", "none");
    // This source overrides the settings, which still hold the last list, and keeps the dialog
    // closed.
    EXPECT_EQ(SaGameConfig::GetRateInStoreProb(), 100);
    EXPECT_FALSE(Q::canShowRateDialog());
}

TEST_F(RulesWithHost, InterstitialsSpareNewcomersAndKeepTheirDistance) {
    set("video", "unavailable");
    set("interstitial", "complete");
    // Asks afresh on each call. No video is available, so only the number of games and the
    // distance in time decide.
    const auto isOffered = [] {
        bool video = false, interstitial = false;
        Q::sholdPlayRewardAdType(ADRewardType::AnyInterstitial, video, interstitial, Q::bInterVideoCountDown());
        return interstitial;
    };
    player().setInterVideoLoadTime(0);
    player().setPlayTimes(1);
    EXPECT_FALSE(isOffered());
    player().setPlayTimes(2);
    EXPECT_TRUE(isOffered());
    Q::setInterVideoPlayTime();
    // 119 seconds after the last interstitial are too few; one more makes the 120 required.
    plinvo::Clock::advance(119);
    EXPECT_FALSE(isOffered());
    plinvo::Clock::advance(1);
    EXPECT_TRUE(isOffered());
    player().setInterVideoLoadTime(0);
}

TEST_F(RulesWithHost, TheBonusVideoSkipsAGame) {
    player().setShowBounsVideoLevel(10);
    // With the last bonus at 10, game 11 is passed over and 12 offers it again.
    for (int games : {10, 11, 12}) {
        player().setPlayTimes(games);
        EXPECT_EQ(Q::shouldShowBouns(false), games == 12);
    }
}

TEST_F(RulesWithHost, OnlyOnePriceRequestIsOutAtATime) {
    // The flag is static and may still be set from an earlier test, which would hold back the
    // first request.
    GameDataMgr::iapIsValidating = false;
    for (int round = 0; round < 2; ++round) {
        GameDataMgr::getGameInstance()->ValidateIAPIds();
        GameDataMgr::getGameInstance()->ValidateIAPIds();
        // The answer arrives here and ends the request, so the second round can send its own. The
        // prices checked below come from these answers.
        host().run(1);
        EXPECT_EQ(callsOf({"validate"}).size(), 1u);
    }
    EXPECT_NE(Q::getIapPrice("varnisk.bigsale"), "");
    EXPECT_EQ(Q::getIapPrice("varnisk.unknown"), "");
}

TEST_F(RulesWithHost, GiftCoinsArriveWithTheNextFrame) {
    GameSharedService::getGameInstance()->addCoins();
    // The coins are not yet there when addCoins returns; code that reads the balance at once sees
    // the old one.
    EXPECT_EQ(player().getCurrentCoins(), 0);
    host().run(0.1f);
    EXPECT_EQ(player().getCurrentCoins(), 100);
}
