/*
 * Tests the rules in QHUtilities that need no answer from the host: test switches, levels,
 * achievements, the choice of an ad, the bundle offer and text formatting. Most tests are tables
 * whose rows set the player's state, ask the rule and compare. Player and clock are shared by the
 * rules, so the loops set the values they depend on before asking.
 */
#include "rules/QHUtilities.h"

#include "rules/Player.h"
#include "rules/RewardChoice.h"
#include "support/NoticeCounter.h"
#include "support/StageTest.h"

using rules::player;
using Q = QHUtilities;
using Rules = StageTest;

TEST_F(Rules, SwitchesAnswerForEveryVersionAndGroup) {
    // One mark for each version from 0 to 16, and for each group from -2 to 7.
    const char* const anyGroup = "xxxxxxxxxx";
    const char* const only14 = "..............x..";
    // A switch is on where both its version mark and its group mark are x. IsABTestV14_C has its
    // version mark at position 14 and its group mark at position 4, which is group 4 - 2 = 2. The
    // lambda row states that from version 9 on exactly one of the two combo switches is on: for
    // version 14 and group 7 IsTestNewComboEffert takes over, elsewhere IsABTestV9_Combo holds.
    const struct {
        std::vector<bool (*)()> switches;
        const char* versions;
        const char* groups;
    } rows[] = {
        {{Q::IsABTest}, "xxxxxxxxxxxxxxxxx", "...xxxxxxx"},
        {{Q::IsABTestV1_B, Q::IsABTestV1_C}, ".xxxxxxxxxxxxxxxx", anyGroup},
        {{Q::IsABTestV3_B, Q::IsABTestV3_D, Q::IsABTestV3_E}, "...x.xxxxxxxxxxxx", anyGroup},
        {{Q::canShowStatisticsPlayTimes}, "....xxxxxxxxxxxxx", anyGroup},
        {{Q::IsABTestV6_B, Q::IsABTestV6_D, Q::IsABTestV6_E}, "......xxxxxxxxxxx", anyGroup},
        {{Q::IsABTestV9_G, [] { return Q::IsABTestV9_Combo() != Q::IsTestNewComboEffert(); }},
         ".........xxxxxxxx",
         anyGroup},
        {{Q::IsGameVer_10}, "..........xxxxxxx", anyGroup},
        {{Q::IsABTestV14_C}, only14, "....x....."},
        {{Q::IsTestEasyNewGamePlay}, only14, ".....x...."},
        {{Q::IsABTestV14_F}, only14, ".......x.."},
        {{Q::IsTestNewComboEffert}, only14, ".........x"},
        {{Q::IsTestNewGamePlayMode}, only14, ".....xxxxx"},
        {{Q::IsTestMasterCfgE}, only14, "......x.xx"},
        {{Q::IsTestExpertCfgG}, only14, "........xx"},
        {{Q::IsABTestV16_B}, "................x", "...x......"},
        {{Q::IsABTestV16_C}, "................x", "....x....."},
    };
    for (int version = 0; version <= 16; ++version) {
        for (int group = -2; group <= 7; ++group) {
            player().SetDiffVersion(version);
            Q::setFirebaseABIndex(group, true);
            for (const auto& row : rows) {
                for (auto isOn : row.switches) {
                    // The groups begin at -2, hence the shift by 2 into the string.
                    EXPECT_EQ(isOn(), row.versions[version] == 'x' && row.groups[group + 2] == 'x')
                        << "row " << &row - rows << ", version " << version << ", group " << group;
                }
            }
        }
    }
}

TEST_F(Rules, OneLevelIsGainedAtATime) {
    // Level, experience, then both as expected. Level 4 costs 20: 19 is too little, and 40 leaves
    // 20. With 50 the remaining 30 would pay for another level, and the experience drops to 0
    // instead. Level 30 costs 100. 800 is the top, where the experience is left as it is.
    const std::array<int, 4> cases[] = {{4, 19, 4, 19},    {4, 40, 5, 20},       {4, 50, 5, 0},
                                        {30, 150, 31, 50}, {799, 250, 800, 150}, {800, 500, 800, 500}};
    for (auto [level, experience, newLevel, left] : cases) {
        player().setPlayerLevel(level);
        player().setExperUpdateNum(experience);
        Q::aotuoLevelUp();
        EXPECT_EQ(std::pair(player().getPlayerLevel(), player().getExperUpdateNum()), std::pair(newLevel, left));
    }
}

TEST_F(Rules, AchievementTargetsKeepGrowing) {
    // No stage at all, -1, gives a target of 0. Between stages 6 and 8 the target rises from 38 to
    // 58.
    for (auto [stages, target] : {std::pair{-1, 0}, {0, 2}, {6, 38}, {8, 58}}) {
        player().setAchievementComplete(8, stages);
        EXPECT_EQ(Q::getAchievementNum(8), target);
    }
    // Both numbers lie just outside the valid ones, and target and coins add up to nothing.
    for (int outside : {-1, 10}) EXPECT_EQ(Q::getAchievementNum(outside) + Q::getAchievementCoins(outside), 0);
}

TEST_F(Rules, AnInterstitialStandsInOnlyWhereThePurposeAllows) {
    // The grades are those of the video and of the interstitial, and the marks stand for purposes
    // 1 to 4: v video, i interstitial, a dot none. An interstitial of grade 1 serves purpose 2
    // alone, one of grade 2 also 3 and 4. At equal grades the video wins, and purpose 1 gets no
    // interstitial in any row.
    const struct {
        AdGrades ready;
        std::string byPurpose;
    } cases[] = {{{0, 0}, "...."}, {{0, 1}, ".i.."}, {{0, 2}, ".iii"}, {{1, 3}, "viiv"}, {{2, 2}, "vvvv"}};
    for (const auto& c : cases) {
        std::string chosen;
        // Purpose 5 is asked as well and must get no ad, which is the dot added to the expected
        // text.
        for (int purpose = 1; purpose <= 5; ++purpose)
            chosen += ".vi"[static_cast<int>(chooseRewardAd(static_cast<ADRewardType>(purpose), c.ready))];
        EXPECT_EQ(chosen, c.byPurpose + ".");
    }
}

TEST_F(Rules, TheBundleNeedsEightGamesAndARunningOffer) {
    setRemoteSettings(R"({"CanShowBigSale": true})");
    player().SetDiffVersion(11);
    player().setPlayTimes(7);
    EXPECT_FALSE(Q::canShowNewBundle(true));
    player().setPlayTimes(8);
    player().setSpecialBuyTipEndTime(plinvo::Clock::now() + 1);
    EXPECT_TRUE(Q::canShowNewBundle(false));
    // Half a second before the end the offer already counts as over. Asked with true, the rule
    // still shows the bundle, until it has been bought.
    plinvo::Clock::advance(0.5);
    EXPECT_FALSE(Q::canShowNewBundle(false));
    EXPECT_TRUE(Q::canShowNewBundle(true));
    player().setNewBundleIsBuyDone(true);
    EXPECT_FALSE(Q::canShowNewBundle(true));
}

TEST_F(Rules, MoreGamesAreAnnouncedOnlyWhenAllAreCached) {
    Q toolbox;
    NoticeCounter loaded("EVENT_MORE_LOADFINISH");
    toolbox.setMore({plinvo::AppMoreItem{}});
    toolbox.loadMoreGameCall(3, 5);
    EXPECT_FALSE(toolbox.getCachMoreFinish());
    // Equal counts mean finished, even 0 of 0. The later 5 of 5 is complete as well, yet the whole
    // sequence gives one notice.
    toolbox.loadMoreGameCall(0, 0);
    EXPECT_TRUE(toolbox.getCachMoreFinish());
    toolbox.loadMoreGameCall(5, 5);
    EXPECT_EQ(loaded.count, 1);
    EXPECT_EQ(toolbox.getMore().size(), 1u);
}

TEST_F(Rules, Texts) {
    // Negative times become 0, and hours appear when asked for or needed, with as many digits as
    // they take. Scores are shortened from 10000 on. Removing \"ab\" from \"aabb\" joins a new
    // \"ab\", which goes too; but text that a non-empty replacement brings in, or forms with its
    // neighbours, is not replaced again, so \"a\" to \"aa\" comes to an end.
    const std::pair<std::string, std::string> cases[] = {
        {Q::GetTimeString(-5, false), "00:00"},        {Q::GetTimeString(3599, false), "59:59"},
        {Q::GetTimeString(61, true), "00:01:01"},      {Q::GetTimeString(360000, false), "100:00:00"},
        {Q::getScoreString(9999, false), "9999"},      {Q::getScoreString(10000, false), "10.00K"},
        {Q::getScoreString(1234567, false), "1.235M"}, {Q::getScoreString(2.9e9f, true), "2B"},
        {Q::ReplaceString("aabb", "ab", ""), ""},      {Q::ReplaceString("a-a", "a", "aa"), "aa-aa"},
        {Q::ReplaceString("abc", "", "x"), "abc"},     {Q::getContryText("1,99 €", true), "o"},
        {Q::getContryPriceText("US$ 1.99"), "1.99"},   {Q::ReplaceString("aabb", "ab", "bbaa"), "abbaab"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    std::vector<std::string> pieces;
    // The empty piece before the first comma is kept, the one after the last is not. An empty
    // separator adds nothing and leaves the earlier pieces in place.
    Q::SplitString(",a,,b,", pieces, ",");
    Q::SplitString("never", pieces, "");
    EXPECT_EQ(pieces, (std::vector<std::string>{"", "a", "", "b"}));

    // Three parts are weighed 10000, 100 and 1, so 1.0.16 gives 10000 + 0 + 16. A part that is no
    // number counts as 0, while a wrong number of parts, or a result too large for an int, makes
    // the whole 0.
    for (auto [version, number] :
         {std::pair{"1.0.16", 10016}, {"1.2", 0}, {"1.2.3.4", 0}, {"2.x.5", 20005}, {"999999999.0.0", 0}}) {
        EXPECT_EQ(Q::ConvertVersionStringToNumber(version), number) << version;
    }
}
