/*
 * Passes JSON settings to SaGameConfig and checks that badly typed values fall back to defaults.
 */
#include "data/SaGameConfig.h"

#include "support/StageTest.h"

using RemoteSettings = StageTest;

TEST_F(RemoteSettings, NumbersAreCutOffAndMalformedOnesIgnored) {
    setRemoteSettings(
        R"({"04_BundleTime": 2.9, "02_RemindCD": "soon", "01_CurrentVersion": 4, "07_ISAuditedVersion": 0.5})");
    EXPECT_EQ(SaGameConfig::GetBundleTime(), 2);
    // "soon" is no number, so the default 3 applies.
    EXPECT_EQ(SaGameConfig::GetGameRemindCD(), 3);
    EXPECT_EQ(SaGameConfig::GetCurrentVersion(), "1.0.0");
    // 0.5 is cut to 0 and reads as false.
    EXPECT_FALSE(SaGameConfig::GetISAuditedVersion());
}

TEST_F(RemoteSettings, TheRatePromptHidesInListedCountries) {
    // Entries must match exactly: the space in "[ US]" prevents a match.
    for (auto [list, shows] : {std::pair{"[DE,US]", false}, {"[DE,FR]", true}, {"[ US]", true}, {"[", true}}) {
        setRemoteSettings(fmt::format(R"({{"03_RateHiddenCountries": "{}"}})", list));
        EXPECT_EQ(SaGameConfig::GetAutoShowRate(), shows) << list;
    }
}
