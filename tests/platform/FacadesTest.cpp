/*
 * Checks the facades that the game calls for ads, reminders, package files, attribution, analytics
 * and login. Tests on the BridgeTest fixture drive a facade and then compare the calls that
 * reached the host, or set an answer on the host and read it back through the facade. The
 * attribution classes keep what they learnt in static members, so the tests clear these to stay
 * independent of each other.
 */
#include "platform/AnalyticsService.h"
#include "platform/BridgeTest.h"
#include "platform/ZBAppsFlyer.h"
#include "platform/ZPAdjust.h"
#include "platform/ZPFacebook.h"
#include "platform/ZPPlugin.h"
#include "platform/ZPSpread.h"

namespace {

using FacadesTest = BridgeTest;

TEST_F(FacadesTest, TheBannerResumesOnlyWhatWasNotHidden) {
    ZPAD::showBanner(false, "old");
    ZPAD::showHBanner(true, "new");
    // Empties the log, so that the comparison below sees only the pause and the resume.
    calls();
    ZPAD::pauseBanner();
    ZPAD::resumeBanner();
    // The resume repeats the arguments of the latest banner, \"new\", and not those of the first
    // one.
    EXPECT_EQ(callsAsText(), R"(showAD[false,false,0,""] showAD[true,true,1,"new"])");

    ZPAD::hideBanner();
    ZPAD::pauseBanner();
    ZPAD::resumeBanner();
    // After an explicit hide, the three calls send the host a single hide and no show.
    EXPECT_EQ(callsAsText(), R"(showAD[false,false,0,""])");
}

TEST_F(FacadesTest, RemindersReachTheHostWithTheTextFirstAndTheIdLast) {
    ZPSpread::setLocalNotification("Play 🀄", 3600, "extra", 7);
    ZPSpread::setWeekNotification("Weekly", nullptr, 7, 16, 0, 12213);
    // A reminder with the same id is cancelled before the new one is set. The third argument,
    // \"extra\", does not reach the host, and a null text arrives as an empty one.
    EXPECT_EQ(
        callsAsText(),
        R"(cancelNotificationNew[7] setNotificationNew["Play 🀄","",3600,7] setWeekNotification["Weekly","",7,16,0,12213])");
}

TEST_F(FacadesTest, ListedPackageFilesLoadUnchanged) {
    const auto files = ZPPlugin::fetchAssetsFileList("ipad/host");
    // Without this check an empty list would skip the loop and pass.
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) EXPECT_TRUE(Files::exists(file)) << file;
    EXPECT_TRUE(ZPPlugin::fetchAssetsFileList("no/such/folder").empty());
    EXPECT_TRUE(ZPPlugin::fetchAssetsFileList("..").empty());
    // Empty pieces are kept, the one after the last comma included.
    EXPECT_EQ(stringSplit("a,,b,", ","), (Texts{"a", "", "b", ""}));
}

TEST_F(FacadesTest, TheMediaSourceIsReadUntilItIsKnown) {
    ZBAppsFlyer::sMediaSource.clear();
    EXPECT_TRUE(ZBAppsFlyer::isOrganic());
    // An unknown source is not remembered: the next question, without a clear between, already
    // sees the new answer. Once a source is known it stays, so the change after that shows only
    // when sMediaSource has been cleared.
    EXPECT_FALSE(ZBAppsFlyer::isNetworkChannel(ZBAppsFlyer::Playio));
    set("source", "GnaCompany_int");
    EXPECT_TRUE(ZBAppsFlyer::isNetworkChannel(ZBAppsFlyer::Playio));
    set("source", "mintegral");
    EXPECT_FALSE(ZBAppsFlyer::isNetworkChannel(ZBAppsFlyer::Mintegral));
    ZBAppsFlyer::sMediaSource.clear();
    EXPECT_TRUE(ZBAppsFlyer::isNetworkChannel(ZBAppsFlyer::Mintegral));
    ZBAppsFlyer::sMediaSource.clear();

    for (const char* data : {"", "[1]", "{", R"({"media_source":5})"}) EXPECT_EQ(ZBAppsFlyer::getMediaSource(data), "");
}

TEST(Attribution, AdjustReadsOnlyTextsAndIgnoresCase) {
    const auto from = ZPAdjust::fromJson(R"({"network":"Unattributed","tracker_name":"t","adid":4})");
    EXPECT_EQ(from.trackerName, "t");
    // The adid is a number in the JSON and is read as missing, not turned into \"4\".
    EXPECT_EQ(from.adid, "");
    ZPAdjust::sAttrNetwork = from.network;
    EXPECT_TRUE(ZPAdjust::isFacebookNetwork());
    EXPECT_FALSE(ZPAdjust::isGoogleNetwork());
    ZPAdjust::sAttrNetwork.clear();
}

TEST(AnalyticsService, WrapsOnePropertyAsJson) {
    EXPECT_EQ(AnalyticsService::formatToJson("k", "a\"b"), R"({"k":"a\"b"})");
    // An empty key yields an object without properties.
    EXPECT_EQ(AnalyticsService::formatToJson("", "v"), "{}");
}

TEST(Facebook, ALoginResultGivesATokenOrAnError) {
    // The expected text is user, token and error, parted by bars. An error text wins over a
    // complete login, and a field of the wrong type counts as no data. Text that is not JSON still
    // raises the event, with all three parts empty: heard would otherwise keep the \"||null data\"
    // of the case before.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"userID":"u","tokenString":"t"})", "u|t|"},
        {R"({"err":"denied","userID":"u","tokenString":"t"})", "||denied"},
        {R"({"err":4,"userID":"u","tokenString":"t"})", "||null data"},
        {R"({"userID":4,"tokenString":"t"})", "||null data"},
        {"", "||null data"},
        {nullptr, "||null data"},
        {"no json", "||"},
    };
    std::string heard;
    // Declared after heard, which the callback captures by reference, so it is destroyed first.
    const auto listening = ZPFacebook::sEventLogin.subscribe(
        [&](ZPFacebook::Token token) { heard = token.userID + "|" + token.tokenString + "|" + token.error; });
    for (const auto& [result, token] : cases) {
        ZPFacebook::onLoginResult(result);
        EXPECT_EQ(heard, token);
    }
}

}  // namespace
