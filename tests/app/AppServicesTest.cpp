/*
 * Checks the services behind the scenes: bought goods, reward props with a count or a time limit,
 * and level statistics. Results are read back from the player, the stored keys, a notice counter
 * and the recorded host calls.
 */
#include "app/GameApplication.h"
#include "app/GameToolsMgr.h"
#include "app/StaMgr.h"
#include "rules/Player.h"
#include "support/HostTest.h"
#include "support/NoticeCounter.h"

using rules::player;

namespace {

using AppServices = HostTest;

TEST_F(AppServices, GrantsAPurchaseThatArrivesWhileNoSceneRuns) {
    // The grant has to reach the player's data even though no scene is there to show it.
    Director::shared().reset();
    const int coins = player().getCurrentCoins(), hints = player().getGamePropTipsNum();
    GameApplication::productPurchaseCall(ZBPurchase::build("varnisk.bigsale"), nullptr);
    EXPECT_EQ(player().getCurrentCoins(), coins + 800);
    EXPECT_EQ(player().getGamePropTipsNum(), hints + 5);
    EXPECT_TRUE(player().getNewBundleIsBuyDone());
}

TEST_F(AppServices, UsesUpNoPropWhileItIsUnlimited) {
    auto* tools = GameToolsMgr::getGameInstance();
    tools->SetCountByPropId(kPropHint, 1, false);
    GameToolsMgr::SetEndTimeByPropId(kPropHint, rules::deviceTime() + 60, true);
    tools->DeleteOneRewardProp(kPropHint);
    EXPECT_EQ(GameToolsMgr::getCountByPropId(kPropHint), 1);

    // The limit was 60 seconds, so after 61 the same call takes the one hint that it spared
    // before.
    plinvo::Clock::advance(61);
    tools->DeleteOneRewardProp(kPropHint);
    EXPECT_FALSE(GameToolsMgr::bHaveProp(kPropHint));
}

TEST_F(AppServices, KeepsRewardPropsApartFromCoinsAndTheHintStock) {
    const NoticeCounter changes("NOTIFICATION_TOOL_NUM_CHANGE");
    const int coins = player().getCurrentCoins(), hints = player().getGamePropTipsNum();
    auto* tools = GameToolsMgr::getGameInstance();
    tools->SaveLocalRewardProp({kPropHint, 3}, false, false);
    tools->SaveLocalRewardProp({kPropHint, 3}, false, true);
    tools->SaveLocalRewardProp({kPropHint, -7}, false, true);
    tools->SaveLocalRewardProp({kPropCoins, 40}, false, true);

    // 3 + 3 are kept, and the -7 neither lowers nor clears them. Coins go straight to the player
    // and leave no count key.
    EXPECT_EQ(Store::shared().getInt("KeyReWardProp8_Count"), 6);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(player().getGamePropTipsNum(), hints);
    EXPECT_EQ(player().getCurrentCoins(), coins + 40);
    EXPECT_FALSE(Store::shared().has("KeyReWardProp1_Count"));
}

TEST_F(AppServices, ReportsOnlyMilestoneLevels) {
    // Reading the calls also empties them, so the next check sees only what the loop sends.
    calls();
    for (int level : {4, 110, 151}) StaMgr::onEventLevelPassed(level);
    EXPECT_TRUE(calls().Empty());
    StaMgr::onEventLevelPassed(150);
    EXPECT_NE(json::write(calls()).find("level150"), std::string::npos);
}

}  // namespace
