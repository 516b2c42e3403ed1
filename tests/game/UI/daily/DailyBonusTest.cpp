/*
 * Checks the daily bonus: how its day count moves with the calendar, and how its dialog pays and
 * closes. The fixture is itself the dialog's delegate and counts the closings reported to it,
 * while the claim is read back through daily_bonus::getTimeStyle().
 */
#include "game/UI/daily/DailyTest.h"
#include "game/UI/daily/UI_DailyBonusDialog.h"

namespace {

using daily_bonus::Today;

class DailyBonus : public DailyTest, public UI_DailyBonusDelegate {
protected:
    void RemoveDailyBonusCall() override { ++closings; }

    int closings = 0;
};

TEST_F(DailyBonus, TheCycleFollowsCalendarDays) {
    EXPECT_EQ(daily_bonus::getTimeStyle(), (Today{1, false}));
    const struct {
        const char* about;
        int claimedDay, januaryDay;
        Today expected;
    } cases[] = {
        {"two minutes later, in a new year", 3, 1, {4, false}},
        {"a missed day", 3, 2, {1, false}},
        {"after the seventh", 7, 1, {1, false}},
        {"a damaged count", -5, 1, {1, false}},
    };
    // Each case claims at 23:59 on 2026/12/31 and looks again at 00:01 on the given day of
    // January. Day 3 leads to day 4 on the 1st but back to day 1 on the 2nd, because dates count
    // and not hours.
    for (const auto& [about, claimedDay, januaryDay, expected] : cases) {
        setClock(2026, 12, 31, 23, 59);
        daily_bonus::claim({kPropHint, 1}, claimedDay);
        EXPECT_EQ(daily_bonus::getTimeStyle(), (Today{claimedDay, true})) << about;
        setClock(2027, 1, januaryDay, 0, 1);
        EXPECT_EQ(daily_bonus::getTimeStyle(), expected) << about;
    }
}

TEST_F(DailyBonus, WithoutAServerTimeTheDayShowsAsClaimed) {
    daily_bonus::claim({kPropHint, 1}, 2);
    setClock(2026, 12, 17);
    // With the server reachable, the day after claiming day 2 would show day 3 as still unclaimed.
    plinvo::TimeServer::getInstance()->setReachable(false);
    EXPECT_EQ(daily_bonus::getTimeStyle(), (Today{2, true}));
    // The time server is a shared instance, so it has to be reachable again for the tests that
    // follow.
    plinvo::TimeServer::getInstance()->setReachable(true);
}

TEST_F(DailyBonus, TheClaimPaysOnceAndClosesBothDialogs) {
    const int hints = player.getGamePropTipsNum();
    stage()->add(UI_DailyBonusDialog::create(this, {}));
    wait(4.5f);
    for (int taps = 0; taps < 2; ++taps) tap(onStage("button_done"));
    wait(1);
    EXPECT_EQ(player.getGamePropTipsNum(), hints + 2);
    EXPECT_EQ(daily_bonus::getTimeStyle(), (Today{1, true}));
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(onStage<UI_DailyBonusDialog>());
}

TEST_F(DailyBonus, ClosingJustBeforeTheRewardOpensNoRewardDialog) {
    stage()->add(UI_DailyBonusDialog::create(this, {}));
    // The taps come shortly before the reward is due, and the second that follows covers the
    // moment it would have opened.
    wait(2.5f);
    for (int taps = 0; taps < 2; ++taps) tap(onStage("close"));
    wait(1);
    EXPECT_FALSE(onStage<UI_DailyBonusReward>());
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(daily_bonus::getTimeStyle().claimed);
}

}  // namespace
