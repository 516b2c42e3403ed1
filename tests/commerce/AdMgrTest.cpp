/*
 * Plays rewarded videos, interstitials and the consent question against a simulated host, whose
 * behaviour a test picks with set. The outcome callbacks write words into one string, so a
 * comparison shows which of them came, in what order and how often. Time passes through
 * host().run, which makes the waits exact, and expectEnded closes a round by checking that no
 * overlay, pause or pending request is left behind.
 */
#include "commerce/AdMgr.h"

#include "commerce/AdLoading.h"
#include "commerce/RewardedAd.h"
#include "data/GameDataService.h"
#include "platform/BridgeTest.h"

namespace {

struct AdMgrTest : BridgeTest {
    RewardedAd::Outcomes outcomes() {
        return {.onWatched = [this] { heard += "watched "; },
                .onEarned = [this] { heard += "earned"; },
                .onSkipped = [this] { heard += "skipped"; }};
    }

    // Empties the heard words, so a callback that comes again shows up in the next check. The
    // number of videos is the total since the test began, not that of the last round.
    void expectEnded(const char* outcome, int videosWatched) {
        EXPECT_EQ(std::exchange(heard, ""), outcome);
        EXPECT_EQ(GameDataService::getGameInstance()->getWatchRewardVideos(), videosWatched);
        EXPECT_FALSE(AdLoading::instance);
        EXPECT_FALSE(ZPAD::getIsPausedByApp()) << "the back key is dead";
        EXPECT_FALSE(ad.isWaiting());
    }

    RewardedAd ad;
    std::string heard;
};

TEST_F(AdMgrTest, OnlyAVideoWatchedToItsEndPays) {
    ad.showVideo("token", outcomes());
    host().run(1.5);
    expectEnded("watched earned", 1);

    set("video", "skip");
    ad.showVideo("token", outcomes());
    host().run(1.5);
    // The total stays at 1, because a skipped video is not counted as watched.
    expectEnded("skipped", 1);
}

TEST_F(AdMgrTest, TheVideoSheetRunsThreeSecondsOverAGameThatStandsStill) {
    set("video", "ask");
    ad.showVideo("token", outcomes());
    host().run(3.4);
    // A tap in the corner, away from the buttons, must not cut the video short. Nothing is heard
    // at 3.4 seconds and all is over by 3.8.
    host().tap({5, 5});
    EXPECT_EQ(heard, "");
    host().run(0.4);
    expectEnded("watched earned", 1);

    ad.showVideo("token", outcomes());
    host().run(2);
    pressOnSheet("decline");
    expectEnded("skipped", 1);
}

TEST_F(AdMgrTest, WhenTheHostNeverAnswersALateTapPays) {
    set("video", "none");
    // The node beneath writes into the same string, so a touch that leaks through the overlay
    // spoils the expected text.
    stage()->add(Node::create())->listen({.began = [this](const Touch&) {
        return heard += "touched beneath ", false;
    }});
    ad.showVideo("token", outcomes());
    host().run(1.4);
    // At 1.4 seconds a tap is still ignored; at 1.7 it closes the overlay and pays.
    host().tap(winCentre());
    EXPECT_EQ(heard, "");
    host().run(0.3);
    host().tap(winCentre());
    expectEnded("watched earned", 1);
}

TEST_F(AdMgrTest, AVideoTappedAwayCountsOnceThoughTheHostReportsItLate) {
    constexpr int kVideoAchievement = 9;
    auto* player = GameDataService::getGameInstance();
    player->setPlayerLevel(6);
    set("video", "none");
    ad.showVideo("token", outcomes());
    host().run(1.7);
    host().tap(winCentre());
    expectEnded("watched earned", 1);

    // The host that stayed silent reports the whole video after all.
    for (const char* report : {"onRewardedVideoShownN", "onRewardedVideoCompletedN", "onRewardedVideoDismissedN"})
        CallOut<void(Text, Text)>{kMessenger, report}("token", "placeholder");
    // The tap has already ended this request, so the late reports may neither pay nor count again.
    host().run(0.1);
    expectEnded("", 1);
    EXPECT_EQ(player->getComboNum(kVideoAchievement), 1);

    set("video", "complete");
    // Dropping those reports must not make the next, real video go uncounted.
    ad.showVideo("token", outcomes());
    host().run(1.5);
    expectEnded("watched earned", 2);
    EXPECT_EQ(player->getComboNum(kVideoAchievement), 2);
}

TEST_F(AdMgrTest, TwoQuickRequestsShareOneOverlayAndOneCall) {
    AdMgr::showRewardedVideo("first");
    host().run(0.3);
    AdMgr::showRewardedVideo("second");
    EXPECT_EQ(stage()->getChildren().size(), 1u);
    host().run(0.25);
    // This is 0.55 seconds after the first request but only 0.25 after the second, and the host
    // has not been called yet.
    EXPECT_EQ(callsAsText(), "");
    host().run(2);
    const std::string calls = callsAsText();  // analytics follows the watched video
    EXPECT_TRUE(calls.starts_with(R"(showVideoOnly["second"])")) << calls;
    // The last occurrence stands at the very start, so there was just one call, and it carries the
    // newer token.
    EXPECT_EQ(calls.rfind("showVideoOnly"), 0u) << calls;
}

// The second request is made inside the callback of the first, while that one is still closing.
// Only the second writes to the string, but both count as watched.
TEST_F(AdMgrTest, AVideoAskedForAsAnotherClosesGetsItsOwnOverlay) {
    ad.showVideo("first", {.onEarned = [this] {
                     set("video", "none");
                     ad.showVideo("second", outcomes());
                 }});
    host().run(3);
    host().tap(winCentre());
    expectEnded("watched earned", 2);
}

TEST_F(AdMgrTest, WithNoVideoReadyTheHostIsAskedToFetchOne) {
    EXPECT_EQ(AdMgr::getRewardVideoType(), 3);
    set("video", "unavailable");
    EXPECT_EQ(AdMgr::getRewardVideoType(), 0);
    // The queries above have called the host too; their calls are thrown away here.
    calls();
    EXPECT_FALSE(ad.showVideoIfReady("token", outcomes()));
    EXPECT_EQ(callsAsText(), R"(isVideoOnlyReady[] enablePlacementSubs["rewardedvideo_0"])");
    EXPECT_EQ(ad.showBest(ADRewardType::Rescue, AdRequest::ReviveVideo, 2, outcomes()), RewardedAd::Shown::Nothing);
    // No callback comes when nothing can be shown, not even the one for skipping, so a caller has
    // to go by the return value.
    expectEnded("", 0);
}

TEST_F(AdMgrTest, AnInterstitialPaysInAVideosPlace) {
    auto* player = GameDataService::getGameInstance();
    player->setPlayTimes(5);
    set("video", "unavailable");
    set("interstitial", "complete");
    EXPECT_EQ(ad.showBest(ADRewardType::Rescue, AdRequest::ReviveVideo, 7, outcomes()),
              RewardedAd::Shown::Interstitial);
    host().run(1.5);
    // An interstitial gives the reward but is no watched video: only "earned" is heard and the
    // count stays at 0.
    expectEnded("earned", 0);

    set("interstitial", "unavailable");
    ad.showInterstitial("token", outcomes());
    host().run(2);
    host().tap(winCentre());
    expectEnded("earned", 0);
    // Both rounds paid, yet only one interstitial is counted.
    EXPECT_EQ(player->getWatchInterVideos(), 1);
}

TEST_F(AdMgrTest, AScreenThatIsGoneIsNotPaid) {
    // The temporary is destroyed at the end of this statement, before the host answers. The video
    // still counts as watched, but its callbacks must not run.
    RewardedAd().showVideo("token", outcomes());
    host().run(1.5);
    expectEnded("", 1);
}

TEST_F(AdMgrTest, ConsentIsAskedOnceAndAnsweredOnce) {
    const Saved<int> decision{"ad_gdpr", -1};
    EXPECT_FALSE(AdMgr::needConsent());
    set("consent", "refuse");
    EXPECT_TRUE(AdMgr::needConsent());
    AdMgr::showConsent([this](bool consented) { heard += consented ? "yes" : "no"; });
    host().run(1);
    // The answer has already come during the run. Neither a second dismissal nor an update may
    // call back again or change the stored 0.
    AdMgr::onConsentDismissWithResult(false);
    AdMgr::onAppUpdate();
    EXPECT_EQ(heard, "no");
    EXPECT_EQ(decision.get(), 0);
    EXPECT_EQ(returns, 0);
    EXPECT_FALSE(AdMgr::needConsent());

    decision.remove();
    // With no decision stored an update writes 1, whereas above it left the refusal alone.
    AdMgr::onAppUpdate();
    EXPECT_EQ(decision.get(), 1);
}

}  // namespace
