/*
 * Tests the general helpers below the game: clock and server time, remote settings, open-day
 * statistics, locale, JSON access and text functions. Time comes from one Clock that the tests set
 * and advance, so dates, server time and day counts can be checked to the second without waiting.
 * Several cases pin down what unusable input gives: a default, 0 or an empty text.
 */
#include "support/StageTest.h"

namespace {

using namespace plinvo;
using SdkTest = StageTest;

TEST_F(SdkTest, DatesAndServerTimeFollowTheOneClock) {
    setClock(2026, 12, 31, 23, 59, 30);
    TimeServer* server = TimeServer::getInstance();
    server->start(false);
    Clock::advance(45.5);
    // 23:59:30 and 45.5 seconds make 00:00:15.5, of which the date keeps 15. The final 5 is the
    // weekday, a Friday counted from Sunday as 0.
    EXPECT_EQ(Sta::today(), (Sta::Date{2027, 1, 1, 0, 0, 15, 5}));
    EXPECT_TRUE(server->isValid());
    // The server's time moves on with the clock in whole seconds, so the half is dropped.
    EXPECT_EQ(server->now(), server->last() + 45);
}

TEST_F(SdkTest, RemoteSettingsGiveTheDefaultForWhatTheFileDoesNotHold) {
    const AppConfig* config = AppConfig::getInstance();
    setRemoteSettings(R"({"level": 3, "on": true, "list": "US,DE"})");
    EXPECT_EQ(config->getGameFunctionSettingFloat("level", 9), 3);
    EXPECT_TRUE(config->getGameFunctionSettingBool("on", false));
    EXPECT_EQ(config->getGameFunctionSettingString("list", ""), "US,DE");
    // A text asked for as a number gives the default. In the broken file below, even \"level\",
    // which stands before the break, is not used.
    EXPECT_EQ(config->getGameFunctionSettingFloat("list", 9), 9);
    setRemoteSettings(R"({"level": 3,)");
    EXPECT_EQ(config->getGameFunctionSettingFloat("level", 9), 9);
}

TEST_F(SdkTest, CountsOpenDaysAndTheirStreak) {
    const struct {
        int month, day, days, streak;
    } starts[] = {{3, 31, 1, 1}, {3, 31, 1, 1}, {4, 1, 2, 2}, {4, 3, 3, 1}};
    ZembraSta* statistics = ZembraSta::getInstance();
    const std::string id = ZembraGameShow::getDeviceId();
    for (const auto& start : starts) {
        setClock(2027, start.month, start.day);
        statistics->start("varnisk", id);
        EXPECT_EQ(statistics->getAppOpenDays(), start.days);
        EXPECT_EQ(statistics->getAppOpenDaysCont(), start.streak);
    }
    EXPECT_EQ(ZembraGameShow::getDeviceId(), id);
}

TEST_F(SdkTest, ReadsLanguageAndCountryFromALocale) {
    // Expected are tag, language code and country. Encoding and modifier are cut off. Chinese
    // takes its script from the region when none is given. Hebrew and Indonesian keep the modern
    // code in the tag but use the older iw and in as language code. A locale without a country
    // leaves the last part empty, and one without a language becomes en-US.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt-BR pt BR"}, {"zh_TW", "zh-Hant zh TW"}, {"zh_SG", "zh-Hans zh SG"},
        {"zh-Hant", "zh-Hant zh "},     {"he", "he iw "},           {"id_ID@euro", "id-ID in ID"},
        {"C.UTF-8", "en-US en US"},     {"", "en-US en US"},
    };
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    for (const auto& [locale, expected] : cases) {
        device->setLocale(locale);
        EXPECT_EQ(device->getLanguageTag() + " " + device->getLanguageCode() + " " + IPServer::get("country"),
                  expected);
    }
}

TEST_F(SdkTest, ReadsJsonByPointer) {
    const json::Document document = json::parse(R"({"2026":{"5":{"won":true,"time":5000000000}},"id":"coins"})");
    EXPECT_TRUE(JsonUtil::booleanValue("/2026/5/won", document));
    // Five thousand million does not fit into 32 bits.
    EXPECT_EQ(JsonUtil::int64Value("/2026/5/time", document), 5'000'000'000);
    EXPECT_EQ(JsonUtil::stringValue("/id", document), "coins");
    // In turn a missing key, a step into a text, a pointer without its leading slash, and an
    // invalid escape, as only ~0 and ~1 exist. All read as absent.
    for (const char* pointer : {"/2026/6", "/id/deeper", "id", "/~x"}) {
        EXPECT_FALSE(JsonUtil::contains(pointer, document)) << pointer;
        EXPECT_EQ(JsonUtil::intValue(pointer, document), 0) << pointer;
    }
}

TEST_F(SdkTest, TextHelpers) {
    // Empty pieces are dropped here.
    EXPECT_EQ(StringUtil::split("/2026//5/", "/"), (std::vector<std::string>{"2026", "5"}));
    // 300 characters go beyond a small fixed buffer; the last two show that nothing was cut.
    EXPECT_EQ(StringUtil::format("%0300d", 7).substr(298), "07");
    // The key repeats: a and b cancel to 0, then c with a gives 0x63 ^ 0x61 = 2. The length is
    // explicit because the result begins with NUL.
    EXPECT_EQ(StringUtil::xorstr("abc", "ab"), std::string("\0\0\2", 3));
    EXPECT_EQ(network::HttpClient::escapeURL("a b&c=é~"), "a%20b%26c%3D%C3%A9~");
}

}  // namespace
