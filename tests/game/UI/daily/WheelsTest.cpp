/*
 * Checks that two prize wheels pay the amount they stop on. The daily spin tests write turns
 * straight into the player's data and look at the weights, or open the dialog to see an unpaid
 * turn settled. The prize wheel tests run against a simulated host, stop the wheel by a tap and
 * claim the prize. Both compare the change in wealth() with the label that amountAtTheTop() reads
 * from the wheel itself.
 */
#include "game/UI/daily/DailySpin.h"
#include "game/UI/daily/DailyTest.h"
#include "game/UI/daily/UI_DailySpinDialog.h"
#include "game/UI/daily/UI_PrizeDrawLayer.h"
#include "support/HostTest.h"

namespace {

using daily_spin::Weights;

// The amount written on the part of the wheel that stands straight above its centre.
int amountAtTheTop() {
    Node* wheel = onStage("wheel");
    for (const auto& node : QHUtils::GetAllChildren(wheel, false)) {
        const Vec2 offset = node->worldPosition() - wheel->worldPosition();
        auto* label = dynamic_cast<Label*>(node.get());
        // The first character is a sign and not part of the number. A label counts as being at the
        // top when it is above the centre and less than 10 units to either side.
        if (label && offset.y > 0 && std::abs(offset.x) < 10) return std::stoi(label->getText().substr(1));
    }
    return -1;
}

// Adds coins and hints together, so that a prize raises the sum by its amount whichever of the two
// it is paid in.
int wealth() {
    const auto& player = *GameDataService::getGameInstance();
    return player.getCurrentCoins() + player.getGamePropTipsNum();
}

class DailySpin : public DailyTest {
protected:
    // Uses up a turn and records its cell without paying, as if the game had stopped in the middle
    // of a spin.
    void leaveUnpaid(int cell) {
        player.addDailySpinTimes();
        player.setCurSpinGridIdx(cell);
    }
    void turn(int cell) {
        leaveUnpaid(cell);
        daily_spin::payTurn(cell);
    }
    // The weights are asked for with the coming turn already counted, so the turn is added first
    // and taken back afterwards.
    Weights nextWeights() {
        player.addDailySpinTimes();
        const Weights weights = daily_spin::weightsOfTurn();
        player.setDailySpinTimes(player.getDailySpinTimes() - 1);
        return weights;
    }
    static void open() {
        stage()->removeAllChildren();
        stage()->add(UI_DailySpinDialog::create(false));
    }
};

TEST_F(DailySpin, ARunOfSmallPrizesEndsInABigOne) {
    // In a big turn only cells 0 and 4 can come up. The first turn of a day gives no weight to
    // cells 0, 1 and 5.
    const Weights big{2, 0, 0, 0, 5, 0}, firstOfDay{0, 0, 10, 18, 5, 0}, usual{2, 32, 10, 18, 5, 33};
    player.clearDailySpinInfo();
    EXPECT_EQ(daily_spin::startTurn(), 4);
    daily_spin::payTurn(4);
    turn(1);
    turn(1);
    EXPECT_EQ(nextWeights(), usual);

    for (int day = 2; day <= 4; ++day) {
        player.clearDailySpinInfo();
        EXPECT_EQ(nextWeights(), firstOfDay) << day;
        turn(3);
    }
    turn(1);
    EXPECT_EQ(nextWeights(), usual);
    // This is the seventh turn since cell 4 paid, after cells 1, 1, 3, 3, 3 and 1, and it makes
    // the next turn a big one. A new day neither ends the run nor puts the first-of-day weights
    // before it.
    turn(5);
    EXPECT_EQ(nextWeights(), big);
    player.clearDailySpinInfo();
    EXPECT_EQ(nextWeights(), big);
}

TEST_F(DailySpin, TheWheelStopsOnWhatItPaysEvenForADamagedCell) {
    // The last two values lie outside the wheel. For them no particular amount is expected, only
    // that the wheel shows what was paid.
    for (const int cell : {0, 1, 2, 3, 4, 5, -1, 6}) {
        player.setDailySpinTimes(1);
        player.setDailySpinRewardTimes(1);
        leaveUnpaid(cell);
        const int before = wealth();
        open();
        wait(6);
        EXPECT_EQ(wealth() - before, amountAtTheTop()) << cell;
        if (daily_spin::isCell(cell)) EXPECT_EQ(amountAtTheTop(), daily_spin::kCells[cell].amount);
        EXPECT_FALSE(daily_spin::hasUnpaidTurn());
    }
}

TEST(FinalSpin, CoversHalfATurnToOneAndAHalfAndEndsOnItsSegment) {
    for (const float rotation : {0.0f, 149.0f, 350.0f, 725.0f}) {
        for (int segment = 0; segment < prize_wheel::kSegmentCount; ++segment) {
            const prize_wheel::FinalSpin spin(rotation, segment);
            // At 100 seconds the spin is long over, so this is the resting angle. The two bounds
            // lie 360 degrees apart and leave one possible end for each segment: from 149, segment
            // 0 rests at 330 after 181 degrees, and segment 1 rests at 630, which is 270, after
            // 481.
            const float end = spin.rotationAt(100), distance = end - spin.rotationAt(0);
            EXPECT_GE(distance, 180);
            EXPECT_LT(distance, 540);
            EXPECT_EQ(std::fmod(end, 360.0f), 330 - 60 * segment);
            EXPECT_NEAR(spin.rotationAt(spin.seconds()), end, 0.01f);
        }
    }
}

class PrizeWheel : public HostTest, public UI_PrizeDrawLayerDelegate {
protected:
    using Report = std::pair<bool, int>;

    PrizeWheel() : HostTest({{"video", "complete"}}) {
        setUpLanguages();
        QHUtilities::SetResourcePath();
    }
    void getPrizeCall(int) override {}
    void prizeCloseCall(bool claimed, int hints) override { reports.emplace_back(claimed, hints); }

    void open(bool guide, Vec2 from = {}) {
        stage()->add(UI_Creator::createPrizeDrawLayer(AdRequest::PrizeWheelVideo, 1, this, {700, 1300}, from, guide));
        host().run(1.2f);
    }
    void tapStop() { tap({winCentre().x, onStage("wheel")->getParent()->worldBox().y - 115}); }
    // A failed assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void spin(bool guide) {
        open(guide);
        tapStop();
        for (int seconds = 0; seconds < 20 && !onStage<UI_PrizeReward>(); ++seconds) host().run(1);
        ASSERT_TRUE(onStage<UI_PrizeReward>());
    }
    void claim() {
        for (int taps = 0; taps < 2; ++taps) tap(onStage("button_claim"));
        host().run(2);
    }

    std::vector<Report> reports;
};

TEST_F(PrizeWheel, StopsOnWhatItPays) {
    for (int round = 0; round < 6; ++round) {
        const int before = wealth();
        ASSERT_NO_FATAL_FAILURE(spin(round == 0));
        const int shown = amountAtTheTop();
        claim();
        if (round == 0) EXPECT_EQ(shown, 5);
        EXPECT_EQ(wealth() - before, shown);
        // Amounts below 100 are reported as hints and larger ones as 0 hints, so 5 gives {true, 5}
        // and 100 gives {true, 0}. The exchange empties the list for the next round.
        EXPECT_EQ(std::exchange(reports, {}), (std::vector<Report>{{true, shown < 100 ? shown : 0}}));
    }
}

TEST_F(PrizeWheel, APrizeOutlivesAWheelThatIsTakenAway) {
    const int before = wealth();
    // The guided spin stops on 5, which gives the test a known amount to expect.
    ASSERT_NO_FATAL_FAILURE(spin(true));
    onStage<UI_PrizeDrawLayer>()->removeFromParent();
    const NoticeCounter closings(EVENT_CLOSE_PRIZE_DIAL);
    host().run(0.1f);
    claim();
    EXPECT_EQ(wealth() - before, 5);
    EXPECT_EQ(closings.count, 0);
}

TEST_F(PrizeWheel, AClosingWheelStartsNoVideo) {
    for (const Vec2 from : {Vec2{}, Vec2{700, 1000}}) {
        const NoticeCounter closings(EVENT_CLOSE_PRIZE_DIAL);
        open(false, from);
        calls();
        tap(onStage("close"));
        // The stop button is tapped while the wheel is already closing. That must neither ask for
        // a video nor report a second closing.
        tapStop();
        host().run(2);
        EXPECT_EQ(json::write(calls()).find("showVideo"), std::string::npos);
        EXPECT_EQ(closings.count, 1);
        EXPECT_EQ(std::exchange(reports, {}), (std::vector<Report>{{false, 0}}));
    }
}

}  // namespace
