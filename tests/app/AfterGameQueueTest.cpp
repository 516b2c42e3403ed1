/*
 * Checks when the popups shown after a game offer themselves. Most tests write the player's state
 * and ask a task directly for its answer. The table cases set every value they vary, so none leans
 * on the case before. Only the first test runs the queue itself, counting the notices of its end.
 */
#include "app/SpareTasks.h"
#include "app/UITaskDailyBonus.h"
#include "app/UITaskDailyGoals.h"
#include "app/UITaskMgr.h"
#include "app/UITaskPromotionBuy.h"
#include "app/UITaskRateUs.h"
#include "rules/Player.h"
#include "support/HostTest.h"
#include "support/NoticeCounter.h"

using rules::deviceTime;
using rules::player;

namespace {

constexpr double kDay = 86400;

class AfterGameQueue : public HostTest {
protected:
    AfterGameQueue() : HostTest({{"video", "unavailable"}}) {}
};

TEST_F(AfterGameQueue, EndsOnceForEachStart) {
    const NoticeCounter ends("NOTIFICATION_ALLTASKEND_CHANGE");
    auto* queue = UITaskMgr::getGameInstance();
    for (int game = 1; game <= 2; ++game) {
        queue->initTask();
        queue->ShowTaskUI();
        // The queue has already ended, so this call gives no further notice until initTask runs
        // again.
        queue->ShowTaskUI();
        EXPECT_EQ(ends.count, game);
    }
}

TEST_F(AfterGameQueue, ThanksOnlyThoseWhoCameFromAnOlderVersion) {
    // Naming the type of the first pair lets the others stand as bare braces. A last version of
    // "0" does not count as an older one.
    for (const auto& [last, thanked] : {std::pair{"0", false}, {"0.9.0", true}, {"9.0.0", false}}) {
        player().SetLastVersion(last);
        EXPECT_EQ(UITaskCheckUpdateReward::getInstance()->bShowPopTaskUI(), thanked) << last;
    }
}

TEST_F(AfterGameQueue, OffersTheDailyBonusOnceADayToOlderPlayers) {
    // Five games are needed. After an earlier claim, a new day also needs more than 120 seconds in
    // the app, so 120 fails and 121 passes; without a claim 0 seconds will do.
    const struct {
        const char* why;
        int version, games;
        double claimed, secondsInApp;
        bool shows;
    } cases[] = {
        {"too few games", 2, 4, 0, 0, false},
        {"never claimed", 2, 5, 0, 0, true},
        {"has the spin instead", 16, 5, 0, 0, false},
        {"claimed today", 2, 5, deviceTime() - 60, 500, false},
        {"still waiting for a video", 2, 5, deviceTime() - kDay, 120, false},
        {"has waited long enough", 2, 5, deviceTime() - kDay, 121, true},
    };
    for (const auto& c : cases) {
        player().SetDiffVersion(c.version);
        player().setPlayTimes(c.games);
        player().setDBLatestLoadTime(c.claimed);
        player().setEnterAppTime(deviceTime() - c.secondsInApp);
        EXPECT_EQ(UITaskDailyBonus::getInstance()->bShowPopTaskUI(), c.shows) << c.why;
    }
}

TEST_F(AfterGameQueue, ShowsTheOfferFromTheEighthGameAndThenDaily) {
    const struct {
        const char* why;
        int games, gamesToday;
        double shown;
        bool shows;
    } cases[] = {
        {"too few games", 7, 3, 0, false},
        {"never shown", 8, 0, 0, true},
        {"shown today", 9, 3, deviceTime() - 60, false},
        {"no game yet today", 9, 0, deviceTime() - kDay, false},
        {"a new day's first game", 9, 1, deviceTime() - kDay, true},
    };
    for (const auto& c : cases) {
        // Today's games are those above the mark set in between: for 9 games with 3 today the mark
        // is taken at 6. The three calls must keep this order.
        player().setPlayTimes(c.games - c.gamesToday);
        player().setNewDayStartPlayTimes();
        player().setPlayTimes(c.games);
        player().setLastSpecialBuyTipTime(c.shown);
        EXPECT_EQ(UITaskPromotionBuy::bShowPopTaskInGame(), c.shows) << c.why;
    }
}

TEST_F(AfterGameQueue, AsksOlderPlayersForARatingOnlyIfAnAdBroughtThem) {
    const auto asks = [](int version, int games) {
        player().SetDiffVersion(version);
        player().setPlayTimes(games);
        return UITaskRateUs::getInstance()->bShowPopTaskUI();
    };
    EXPECT_FALSE(asks(0, 7) || asks(2, 3));

    host().changeSetting({"source", "some network"});
    EXPECT_TRUE(asks(2, 3));
    // A player with version difference 0 is asked at 7 games, not at 3 or 8, and one with 2 is
    // asked at 3, not at 7.
    EXPECT_FALSE(asks(2, 7) || asks(0, 3) || asks(0, 8));
    EXPECT_TRUE(asks(0, 7));
    EXPECT_EQ(player().getRateUsTriggerType(), "7");
    player().setRateUsTaskPop(true);
    EXPECT_FALSE(asks(0, 7));
}

TEST_F(AfterGameQueue, CountsTheDailyGoals) {
    int met = -1;
    std::array<int, 4> ready{};
    EXPECT_EQ(UITaskDailyGoals::todoTasks(), 4);
    EXPECT_FALSE(UITaskDailyGoals::queryTask(met, ready));

    player().setTodayMergeNumberCount(150);
    player().setDailyGoalsPlayVideoTimes(1);
    player().setPass3LevelsClaimed(true);
    EXPECT_EQ(UITaskDailyGoals::todoTasks(), 2);
    EXPECT_TRUE(UITaskDailyGoals::queryTask(met, ready));
    EXPECT_EQ(met, 2);
    // The claimed levels count as met but are no longer ready; the video, not yet claimed, is
    // ready in the last place.
    EXPECT_EQ(ready, (std::array{0, 0, 0, 1}));

    // Two goals met leave two boxes to open, so the answer stays true until the second is open
    // too.
    player().setPlayVideoClaimed(true);
    player().setDailyGoalsBoxOpened(1, true);
    EXPECT_TRUE(UITaskDailyGoals::queryTask(met, ready));
    player().setDailyGoalsBoxOpened(2, true);
    EXPECT_FALSE(UITaskDailyGoals::queryTask(met, ready));
}

}  // namespace
