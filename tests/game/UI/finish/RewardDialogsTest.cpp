/*
 * Opens the pop-ups that bring rewards or news and checks when each pays, reports and goes. The
 * fixture is the delegate for four kinds of pop-up, and their callbacks all add to told, whoever
 * sent the report. Payment and report are checked apart, because a pop-up may pay on the tap and
 * report only once it has closed.
 */
#include "game/UI/finish/FinishTest.h"
#include "game/UI/finish/UI_BestLayer.h"
#include "game/UI/finish/UI_DailyGoalsReward.h"
#include "game/UI/finish/UI_EndShowReward.h"
#include "game/UI/finish/UI_FinishGetStarDialog.h"
#include "game/UI/finish/UI_UpdateTipDialog.h"
#include "game/UI/finish/UI_VideoReward.h"

namespace {

struct RewardDialogs : FinishTest,
                       UI_BestLayerDelegate,
                       UI_EndShowRewardDelegate,
                       UI_VideoRewardDelegate,
                       UI_UpdateTipDelegate {
    void onUIBestLayerClosed() override { ++told; }
    void RewardEndShow() override { ++told; }
    void ClaimVideoRewardCall() override { ++told; }
    void UpdateTipCloseCall() override { ++told; }

    // The time scale belongs to the shared scheduler, so a speed left behind would outlast the
    // pop-up.
    static float speed() { return Scheduler::shared().getTimeScale(); }

    void openRewardBoxAndTapItsCount() {
        open(UI_EndShowReward::create())->setDelegate(this);
        wait(1.4f);
        tap(winCentre());
    }

    int told = 0;
};

// The tap at 0.9 seconds is too early, and the one 0.2 seconds later counts. The second of the
// quick pair must not add another 20 coins.
TEST_F(RewardDialogs, TheTrophyIgnoresAnEarlyTouchAndPaysOnce) {
    open(UI_BestLayer::create(500))->setDelegate(this);
    wait(0.9f);
    tap(winCentre());
    EXPECT_EQ(coinsGained(), 0);
    wait(0.2f);
    tap(winCentre());
    tap(winCentre());
    EXPECT_EQ(coinsGained(), 20);
    wait(0.4f);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(find<UI_BestLayer>());
}

TEST_F(RewardDialogs, TheRewardBoxCanBeHurriedFromItsSecondShowingAndNeverLeavesTheGameFast) {
    openRewardBoxAndTapItsCount();
    EXPECT_EQ(speed(), 1);
    wait(2);
    EXPECT_EQ(textOf("total"), "+180");
    hammer("close");
    EXPECT_EQ(told, 1);
    // The box only shows its total of 180; closing it adds no coins.
    EXPECT_EQ(coinsGained(), 0);
    EXPECT_EQ(player.getEndShowRewardTimes(), 4);
    wait(0.4f);

    openRewardBoxAndTapItsCount();
    EXPECT_EQ(speed(), 2);
    wait(1);
    EXPECT_EQ(speed(), 1);

    openRewardBoxAndTapItsCount();
    // The box is torn down while the game runs at double speed, so its going must restore the
    // scale.
    Director::shared().replaceScene(Scene::create());
    frame();
    EXPECT_EQ(speed(), 1);
}

TEST_F(RewardDialogs, AVideoRewardIsPaidAtTheClaimAndReportedOnceClosed) {
    const NoticeCounter goals("NOTIFICATION_DAILYGOALSCOMPLETE");
    open(UI_VideoReward::create(kPropCoins, 100, {}, this));
    hammer("button_claim");
    EXPECT_EQ(coinsGained(), 100);
    EXPECT_EQ(told, 0);
    wait(1.3f);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(goals.count, 1);

    const NoticeCounter props("NOTIFICATION_TOOL_NUM_CHANGE");
    // The claim has to work without a delegate too. Hints are announced as a changed prop count
    // and leave the coins alone.
    open(UI_VideoReward::create(kPropHint, 3, {}, nullptr));
    hammer("button_claim");
    EXPECT_EQ(props.count, 1);
    EXPECT_EQ(coinsGained(), 100);
    EXPECT_GT(reward_ui::makePropIcon(kPropHint)->width(), 0);
}

TEST_F(RewardDialogs, TheStarsPopUpClosesByItselfWithNoStarsAndAfterItsBox) {
    open(UI_FinishGetStarDialog::create(nullptr), 594);
    wait(5.2f);
    EXPECT_FALSE(find<UI_FinishGetStarDialog>());

    // Two stars are enough for a box, which opens during the wait without a tap.
    player.setStarPreNum(2);
    open(UI_FinishGetStarDialog::create(nullptr), 594);
    wait(6);
    hammer("button_claim");
    wait(4);
    EXPECT_EQ(player.getOpenStarBoxTimes(), 1);
    EXPECT_FALSE(shown("popLayer"));
}

TEST_F(RewardDialogs, EachDailyGoalsChestPaysItsCoinsWithoutADelegate) {
    for (const auto& [chest, coins] : {std::pair{1, 50}, {2, 50}, {3, 80}, {4, 0}}) {
        // Coins add up over the chests (50, 100, 180, 180), so each is measured from its own
        // start. The fourth pays nothing but still counts as opened.
        const int before = coinsGained();
        open(UI_DailyGoalsReward::create(chest, {100, 100}, nullptr, {}));
        wait(1.5f);
        hammer("button_done");
        wait(1.3f);
        EXPECT_EQ(coinsGained() - before, coins) << "chest " << chest;
        EXPECT_TRUE(player.getDailyGoalsBoxOpened(chest));
        EXPECT_FALSE(find<UI_DailyGoalsReward>());
    }
}

TEST_F(RewardDialogs, OnlyAForcedUpdateNoticeStaysAfterTheStore) {
    open(UI_UpdateTipDialog::create(false, {}, this));
    wait(0.4f);
    hammer("button_update");
    wait(0.4f);
    EXPECT_EQ(told, 1);

    open(UI_UpdateTipDialog::create(true, {}, this));
    wait(0.4f);
    // A forced notice offers no way out: it has no close button and outlasts the tap on update.
    EXPECT_FALSE(shown("close"));
    hammer("button_update");
    wait(0.4f);
    EXPECT_TRUE(find<UI_UpdateTipDialog>());
}

}  // namespace
