// Feature switches, from the install's test group and the data version that it began with.
#include "Prelude.h"
#include "analytics/TAData.h"
#include "platform/ZBAppsFlyer.h"
#include "platform/ZPPlugin.h"
#include "platform/ZPUnityGame.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using namespace rules;

namespace {

// The stored index is compared with these values, from -1 for no group and 0 for control up to 7
// for kGroupH, so reordering them would move existing installs to other groups.
enum Group { kNoGroup = -1, kControlGroup, kGroupB, kGroupC, kGroupD, kGroupE, kGroupF, kGroupG, kGroupH };

constexpr Saved<int> kGroup{"FIREBASE_AB_INDEX", kNoGroup};
constexpr Saved<int> kGroupAcknowledged{"AckedGroup"};

// The host is asked about these alone; every other switch is off.
constexpr std::array<std::string_view, 4> kTesterSwitches{"ServerTimeUseLoacalTime", "testButton", "GameTest",
                                                          "GiftGems"};

constexpr auto kSpecialAdChannel = ZBAppsFlyer::Mintegral;

int group() { return kGroup.get(); }
int version() { return player().GetDiffVersion(); }

// A test runs only for the installs that began with its version.
bool isInTest(int testVersion, std::initializer_list<int> groups) {
    // The version must match exactly: an install that began with 15 is in no test of 14, whatever
    // its group. An install without a group holds -1, which none of the lists below contains.
    return version() == testVersion && std::ranges::find(groups, group()) != groups.end();
}

}  // namespace

int QHUtilities::getFirebaseABIndex() { return group(); }

void QHUtilities::setFirebaseABIndex(int index, bool force) {
    // The first index sticks: once a group other than -1 is stored, a later call without `force`
    // leaves it as it is.
    if (force || group() == kNoGroup) kGroup.set(index);
    if (IsTestMode("GameTest")) ZPPlugin::showMessageDialog("ABTest", fmt::format("FirebaseAB = {}", index), "ok");
}

void QHUtilities::CoreChannelAckGroup() {
    log("ackGroup abIndex: {}", group());
    // An install without a group has nothing to acknowledge, and the saved 1 keeps later calls
    // from repeating it. The flag is set before the host is called.
    if (group() < kControlGroup || kGroupAcknowledged.get() == 1) return;
    kGroupAcknowledged.set(1);
    ZPPlugin::ackGroup();
}

void QHUtilities::UploadABTest() {
    const std::string tag = player().getTA_AB_Ver();
    // Both parts of the label are needed, so nothing is set or sent until a group is stored and
    // the player has a tag.
    if (group() == kNoGroup || tag.empty()) return;

    // With the tag "T", group 3 gives "T.3" and control gives "T.0"; a negative index other than
    // -1 gives "T.x".
    const std::string label = tag + "." + (group() < kControlGroup ? "x" : std::to_string(group()));
    TAData::getInstance()->user.setOnce.ab_version.setValue(label);
    TAData::getInstance()->common.ab_test.setValue(label);
    // The label is set for every install that gets this far, but the user data is uploaded from
    // here only while the player should still be guided.
    if (player().ShouldGuide()) TAData::getInstance()->user.Upload();
    if (IsTestMode("GameTest")) {
        ZPPlugin::showMessageDialog(fmt::format("abIndex: {}", group()),
                                    fmt::format("abtest: {}, coreChannel: {:d}", label, IsCoreChannelNetwork()), "ok");
    }
}

bool QHUtilities::IsTestMode(const std::string& name) {
    // The list is checked first, so a name outside it answers false without a call to the host.
    return std::ranges::find(kTesterSwitches, name) != kTesterSwitches.end() && ZPUnityGame::isTestOn(name);
}

bool QHUtilities::IsOrganic() { return ZBAppsFlyer::isOrganic(); }

bool QHUtilities::IsTestSpecialAdChannel() {
    // Installs that began with version 15 or earlier are out whatever their channel; from 16 on,
    // the channel or the tester switch with the player's flag is enough.
    if (version() <= 15) return false;
    return ZBAppsFlyer::isNetworkChannel(kSpecialAdChannel) ||
           (IsTestMode("testButton") && player().getShowChannelPlayTimesFlag());
}

// Control is 0 and no group is -1, so both answer false here; B to H answer true.
bool QHUtilities::IsABTest() { return group() > 0; }
bool QHUtilities::IsABTest_B() { return group() == kGroupB; }
bool QHUtilities::IsABTest_C() { return group() == kGroupC; }
bool QHUtilities::IsABTest_D() { return group() == kGroupD; }
bool QHUtilities::IsABTest_E() { return group() == kGroupE; }
bool QHUtilities::IsABTest_F() { return group() == kGroupF; }
bool QHUtilities::IsABTest_G() { return group() == kGroupG; }
bool QHUtilities::IsABTest_H() { return group() == kGroupH; }

// From here down to canShowStatisticsPlayTimes the group plays no direct part, whatever letter the
// name ends in: the starting version decides.
bool QHUtilities::IsABTestV1_B() { return version() > 0; }
bool QHUtilities::IsABTestV1_C() { return version() > 0; }
// Version 3 and everything from 5 up pass, while version 4 does not.
bool QHUtilities::IsABTestV3_B() { return version() > 4 || version() == 3; }
bool QHUtilities::IsABTestV3_D() { return IsABTestV3_B(); }
bool QHUtilities::IsABTestV3_E() { return IsABTestV3_B(); }
bool QHUtilities::IsABTestV6_B() { return IsGameVer_6(); }
bool QHUtilities::IsABTestV6_D() { return IsGameVer_6(); }
bool QHUtilities::IsABTestV6_E() { return IsGameVer_6(); }
bool QHUtilities::IsABTestV9_G() { return IsGameVer_9(); }
// Version 14 in group H has the new combo switch on, and that combination alone loses this one;
// other installs from version 9 up keep it.
bool QHUtilities::IsABTestV9_Combo() { return IsGameVer_9() && !IsTestNewComboEffert(); }
// These thresholds are open-ended and add up: an install of version 10 passes 5, 6, 7, 9 and 10
// but not 11.
bool QHUtilities::IsGameVer_5() { return version() >= 5; }
bool QHUtilities::IsGameVer_6() { return version() >= 6; }
bool QHUtilities::IsGameVer_7() { return version() >= 7; }
bool QHUtilities::IsGameVer_9() { return version() >= 9; }
bool QHUtilities::IsGameVer_10() { return version() >= 10; }
bool QHUtilities::IsGameVer_11() { return version() >= 11; }
bool QHUtilities::canShowStatisticsPlayTimes() { return version() > 3; }

bool QHUtilities::IsABTestV14_C() { return isInTest(14, {kGroupC}); }
bool QHUtilities::IsABTestV14_D() { return isInTest(14, {kGroupD}); }
bool QHUtilities::IsABTestV14_E() { return isInTest(14, {kGroupE}); }
bool QHUtilities::IsABTestV14_F() { return isInTest(14, {kGroupF}); }
bool QHUtilities::IsABTestV14_G() { return isInTest(14, {kGroupG}); }
bool QHUtilities::IsABTestV14_H() { return isInTest(14, {kGroupH}); }
bool QHUtilities::IsTestNewComboEffert() { return isInTest(14, {kGroupH}); }
// The switches for version 14 overlap. Group G gets this one along with IsTestMasterCfgE and
// IsTestExpertCfgG, group D gets this one and the easy one, and group F gets none of the narrower
// ones.
bool QHUtilities::IsTestNewGamePlayMode() { return isInTest(14, {kGroupD, kGroupE, kGroupF, kGroupG, kGroupH}); }
bool QHUtilities::IsTestEasyNewGamePlay() { return isInTest(14, {kGroupD}); }
bool QHUtilities::IsTestMasterCfgE() { return isInTest(14, {kGroupE, kGroupG, kGroupH}); }
bool QHUtilities::IsTestExpertCfgG() { return isInTest(14, {kGroupG, kGroupH}); }
bool QHUtilities::IsABTestV16_B() { return isInTest(16, {kGroupB}); }
bool QHUtilities::IsABTestV16_C() { return isInTest(16, {kGroupC}); }

// The answers from here on are fixed and depend on neither group nor version.
bool QHUtilities::IsTestJank() { return true; }
bool QHUtilities::IsCoreChannelNetwork() { return true; }
bool QHUtilities::IsTestGameHammer() { return false; }
bool QHUtilities::IsABTestV15_C() { return false; }
bool QHUtilities::IsTestCANewGamePlay() { return false; }
bool QHUtilities::IsTestAutoMerge() { return false; }
