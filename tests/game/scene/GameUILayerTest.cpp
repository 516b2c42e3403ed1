/*
 * Puts the score display and the overlays of a round on a test stage and checks what they show,
 * report and charge. The fixture starts a hard game first, so the model and the player hold a
 * running round. A test then adds a layer, lets time pass, taps nodes found by name or type, and
 * reads labels, counters or notices. Time matters throughout: several checks hold only before,
 * during or after an animation.
 */
#include "game/scene/GameUILayer.h"

#include "game/scene/ComboMasterReward.h"
#include "game/scene/GameAnimLayer.h"
#include "game/scene/GameScoreTargetTipLayer.h"
#include "game/scene/PraiseBanner.h"
#include "game/scene/RoundTest.h"
#include "game/scene/UI_PauseLayer.h"
#include "game/scene/UI_ResueLayer.h"
#include "game/scene/UI_ResueLayer_v14_C.h"

#include "commerce/IapMgr.h"

namespace {

class GameUILayerTest : public RoundTest {
protected:
    GameUILayerTest() { startGame(kPlayModelHard); }

    template <class T = Label>
    static T* named(std::string_view name) {
        for (const auto& node : QHUtils::GetAllChildren(stage(), true)) {
            // The first node of that name ends the search, so one of another type gives null even
            // if a fitting node follows.
            if (node->getName() == name) return dynamic_cast<T*>(node.get());
        }
        return nullptr;
    }

    void score(GameUILayer* hud, float points) {
        // The model takes the new total before the layer hears of it, and the layer is given the
        // gain, not the total.
        model.setScore(model.getScore() + points);
        hud->updateScore(points);
    }
};

using RoundOverlayTest = GameUILayerTest;

TEST_F(GameUILayerTest, TheScoreRollsUpAndNeverFallsBack) {
    model.setScore(116);
    auto* hud = stage()->add(GameUILayer::create());
    score(hud, 4);
    std::set<std::string> shown;
    // Forty frames of 0.005 s make 0.2 s. The set drops repeats, so the comparison demands each
    // value from 117 to 120 and also that 116 is gone by the first frame.
    for (int i = 0; i < 40; ++i) {
        frame(0.005f);
        shown.insert(named("score")->getText());
    }
    EXPECT_EQ(shown, (std::set<std::string>{"117", "118", "119", "120"}));

    // The short roll-up ends while the long one would still be running.
    score(hud, 40);
    frame();
    score(hud, 1);
    wait(1);
    EXPECT_EQ(named("score")->getText(), "161");

    // 161 + 9839 is 10000. No frame runs before the check, so the short form must stand in the
    // label at once.
    score(hud, 9839);
    EXPECT_EQ(named("score")->getText(), "10.00K");
}

TEST_F(GameUILayerTest, AnUnknownBestScorePeriodHasNoTitle) {
    // 0 and 4 are the ends of the range that has titles; -1 and 5 lie just outside it.
    for (const int period : {-7, -1, 0, 4, 5}) {
        model.setNowBestScoreType(static_cast<GameBestScoreType>(period));
        EXPECT_EQ(GameUILayer::getBestScoreTitleString().empty(), period < 0 || period > 4) << period;
    }
}

TEST_F(GameUILayerTest, CountsTheLevelsThatTheExperienceCovers) {
    auto* hud = stage()->add(GameUILayer::create());
    const auto levelsAt = [&](int level, int experience) {
        player.setPlayerLevel(level);
        player.setExperUpdateNum(experience);
        // -1 stands for a callback that never came, which a count of 0 could not be told from.
        int levels = -1;
        hud->rewardExp(10, {}, [&](int count) { levels = count; });
        wait(0.1f);
        return levels;
    };
    // From level 5 the next two steps cost the needs listed for 6 and 7. One point less covers
    // only the first step.
    const int twoLevels = QHUtilities::getUpgradeNeedEx(6) + QHUtilities::getUpgradeNeedEx(7);
    EXPECT_EQ(levelsAt(5, twoLevels - 1), 1);
    EXPECT_EQ(levelsAt(5, twoLevels), 2);
    EXPECT_EQ(levelsAt(800, 1000000), 0);
}

TEST_F(RoundOverlayTest, PointsAndPraiseStayInsideTheWindowAndGoAway) {
    auto* layer = stage()->add(GameAnimLayer::create());
    layer->flyScore({300, 300}, 0);
    EXPECT_TRUE(layer->getChildren().empty());

    // The point lies on the window's left edge, so the label has to be moved right to keep all of
    // its width visible.
    layer->flyScore({0, 300}, 120);
    auto* points = named<ZBImageLabelSprite>("points");
    EXPECT_FLOAT_EQ(points->getPositionX(), 5 + 0.6f * points->getLableContenSize().width);
    auto* banner = layer->add(PraiseBanner::createNewBest());
    banner->placeNear({750, 210}, 200);
    EXPECT_FLOAT_EQ(find<NineSlice>()->worldBox().right(), 740);
    EXPECT_EQ(banner->getPositionY(), 250);
    wait(1.8f);
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(RoundOverlayTest, TheTargetBannerReportsOnceAndLeavesNothingBehind) {
    const struct {
        const char* what;
        bool challenge, announce, withBanner;
    } cases[] = {{"a common game", false, true, true},
                 {"the number flies", true, true, true},
                 {"congratulations", true, false, true},
                 {"no banner to carry the number", true, true, false}};
    // The flag given to create comes back as the value of the closing notice, and comparing whole
    // vectors also catches a second notice.
    for (const auto& [what, challenge, announce, withBanner] : cases) {
        if (challenge) startChallenge(12, 3);
        // Without search paths the banner's files cannot be found. The loop does not set the paths
        // back, so this case has to stand last.
        if (!withBanner) Files::setSearchPaths({});
        std::vector<bool> reports;
        const auto heard = Notifications::observe(
            GAME_SCORE_TARGET_TIP_LAYER_CLOSED, [&](const Notice& notice) { reports.push_back(*notice.get<bool>()); });
        stage()->add(GameScoreTargetTipLayer::create(500, announce, {100, 900}));
        EXPECT_EQ(named("targetScore") != nullptr, withBanner) << what;
        wait(2.3f);
        EXPECT_EQ(reports, std::vector{announce}) << what;
        EXPECT_TRUE(stage()->getChildren().empty()) << what;
    }
}

TEST_F(RoundOverlayTest, ReviveNamesTheClearedShareFromHalfOn) {
    model.setRoundOperatorTimes(7);
    // 20 matches read as 50.0 percent, so the whole is 40; 19 would be 47.5 and gets the other
    // text. The 7 operations from before the round must not count.
    for (const auto& [matches, text] : {std::pair{19, localized("reviveAsk1")}, {20, localized("reviveAsk", "50.0")}}) {
        model.setOperateTimes(7 + matches);
        stage()->removeAllChildren();
        stage()->add(UI_ResueLayer_v14_C::create());
        EXPECT_EQ(named("message")->getText(), text);
    }
}

TEST_F(RoundOverlayTest, ADeclinedReviveTakesNoCoinsWhileItCloses) {
    player.setCurrentCoins(500, false, 0, 0);
    stage()->add(UI_ResueLayer_v14_C::create());
    wait(0.5f);
    tap(named<Node>("close"));
    // This tap arrives while the layer is still closing, when its button can still be found.
    tap(named<Node>("reviveForCoins"));
    wait(0.5f);
    EXPECT_EQ(player.getCurrentCoins(), 500);
    EXPECT_FALSE(UI_ResueLayer_v14_C::instance);
}

TEST_F(RoundOverlayTest, TooFewCoinsHoldTheCountdownUntilItIsResumed) {
    player.setCurrentCoins(ReviveOffer::kPrice - 1, false, 0, 0);
    stage()->add(UI_ResueLayer::create());
    wait(0.5f);
    tap(named<Node>("reviveForCoins"));
    // 12 s is longer than the 10.5 s that end the countdown below, so the layer survives only if
    // the countdown stands still.
    wait(12);
    EXPECT_EQ(player.getCurrentCoins(), ReviveOffer::kPrice - 1);
    ASSERT_TRUE(UI_ResueLayer::instance);
    UI_ResueLayer::instance->resumeTimer();
    wait(10.5f);
    EXPECT_FALSE(UI_ResueLayer::instance);
}

TEST_F(RoundOverlayTest, ThePauseScreenOutlastsPurchasesThatAreNotItsOwn) {
    // A null error means that the purchase went through. The cast gives both list entries one
    // type, which the loop needs.
    for (const char* error : {"declined", static_cast<const char*>(nullptr)}) {
        auto* pause = stage()->add(UI_PauseLayer::create(false));
        IapMgr::sEventPurchase.onTrigger(ZBPurchase::build("varnisk.coin1"), error);
        wait(1.5f);
        ASSERT_EQ(UI_PauseLayer::instance, pause);
        EXPECT_FALSE(player.getSpecialIsBuyDone());
        pause->removeSp();
    }
}

TEST_F(RoundOverlayTest, TheComboPrizeIsHandedOverOnce) {
    NoticeCounter closed(NOTICE_COMBOMASTER_LAYER_CLOSED);
    stage()->add(ComboMasterReward::create());
    wait(1);
    tap(find<Button>());
    tap(find<Button>());
    wait(1);
    EXPECT_EQ(closed.count, 1);
}

TEST_F(RoundOverlayTest, ALongMatchIsPraisedOnceAStage) {
    player.SetDiffVersion(5);
    // The pairs of 1 and 2 lie eight columns apart with six empty cells between; the pair of 3
    // keeps the board from being cleared by the two matches.
    saveGame("1 . . . . . . 1 / 2 . . . . . . 2 / 3 3");
    enterGame();
    match(0, 0);
    EXPECT_EQ(model.getInspiretips4_cnt(), 1);
    wait(1.5f);
    match(1, 0);
    EXPECT_EQ(model.getOperateTimes(), 2);
    EXPECT_EQ(model.getShowComboTimes(), 1);
}

}  // namespace
