/*
 * Installs prepared player profiles and checks the state that the game rules then see. The launch
 * steps run after installing, as they update the same saved data.
 */
#include "host/shell/Profile.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"
#include "support/StageTest.h"

using rules::player;
using SavedPlayers = StageTest;

TEST_F(SavedPlayers, TheRegularHasEverythingOpenAndNothingDue) {
    shell::Profile("regular").install();
    player().setTodayLoadGame();
    QHUtilities::ClearDailyData();

    EXPECT_FALSE(player().ShouldGuide());
    // Includes the launch registered above.
    EXPECT_EQ(player().getTotalLoadDays(), 3);
    EXPECT_GE(player().getMaxStageLevel(kPlayModelHard), 2);
    EXPECT_TRUE(player().getActiveGameOpen());
    EXPECT_TRUE(player().getActivityOpenFlag(0, 999));
    EXPECT_TRUE(player().getIsOpenedDailySpin());
    EXPECT_TRUE(QHUtilities::bSameDayWithUnixTimestamp(player().getLastSpecialBuyTipTime(), plinvo::Clock::now()));

    // Installed over the first profile, whose checks must therefore come before.
    shell::Profile("special-cards").install();
    EXPECT_TRUE(QHUtilities::IsTestNewGamePlayMode());
}
