/*
 * Runs the host's Java services through the game's platform classes and checks their answers and
 * what they leave behind. Settings, device id and journal are files in the home directory and so
 * outlast a restart. Sheets, links and reviews are judged by the recorded calls, the callbacks and
 * the count of returns to the foreground.
 */
#include <filesystem>

#include "platform/BridgeTest.h"
#include "platform/ZPPlugin.h"
#include "platform/ZPShare.h"
#include "platform/ZPSpread.h"
#include "platform/ZPTA.h"
#include "platform/ZPUnityGame.h"

namespace {

struct ServicesTest : BridgeTest {
    void restartServices(bool driven) {
        // Starts the services again on the same home directory, so they must find their state in
        // its files.
        CallOut<void(Text, Text, bool)>{"com/orvan/host/Host", "start"}(home(), Files::packageRoot(), driven);
    }
};

TEST_F(ServicesTest, SettingsComeFromTheFileAndMistakesAreRefused) {
    EXPECT_EQ(ZPPlugin::getGroup(), "a");
    // The spaces around the values must be trimmed, and the unknown video value must not spoil the
    // other lines.
    Files::write("host.properties", "group = c \ntester=GameTest, GiftGems\nvideo=sometimes\n");
    restartServices(true);
    EXPECT_EQ(ZPPlugin::getGroup(), "c");
    EXPECT_TRUE(ZPUnityGame::isTestOn("GiftGems"));
    // Testers are matched by whole names; the beginning of one is not enough.
    EXPECT_FALSE(ZPUnityGame::isTestOn("Gift"));

    EXPECT_FALSE(services().set("group", "z"));
    EXPECT_FALSE(services().set("colour", "red"));
    set("group", "none");
    EXPECT_EQ(ZPPlugin::getGroup(), "");
}

TEST_F(ServicesTest, TheDeviceIdSurvivesARestart) {
    restartServices(false);
    const std::string id = ZPPlugin::getPersistentDeviceIdEx();
    EXPECT_FALSE(id.empty());
    restartServices(false);
    EXPECT_EQ(ZPPlugin::getPersistentDeviceIdEx(), id);
}

TEST_F(ServicesTest, TheJournalKeepsTheLatestEventsWithinItsCap) {
    // 300 events of 10,000 characters are about 3 MB, nearly three times the cap of 1,048,576
    // bytes, so older events have to go.
    for (int event = 0; event < 300; ++event) ZPTA::track("filler", std::string(10'000, 'x'));
    ZPTA::track("last", "{\"line\":\"a\nb\"}");
    const std::string journal = Files::read(home() + "journal.jsonl");
    EXPECT_LE(journal.size() + std::filesystem::file_size(home() + "journal.old.jsonl"), 1u << 20);
    // Searching from the second last character skips the line end that closes the journal and
    // finds the one before the last line.
    const auto last = json::parse(journal.substr(journal.rfind('\n', journal.size() - 2) + 1));
    EXPECT_EQ(json::write(last), R"({"method":"track","args":["last","{\"line\":\"a\nb\"}"]})");
}

TEST_F(ServicesTest, OnlyWebAndMailLinksAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/?a=1&b", true},
        {"mailto:a@example.org", true},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"", false},
        {"x\nhttp://a", false},
    };
    for (const auto& [link, opens] : cases) {
        ZPPlugin::openURL(link);
        // The log holds only the calls since the last reading, so an earlier link cannot count for
        // this one.
        EXPECT_EQ(callsAsText().find("xdg-open") != std::string::npos, opens) << link;
    }
}

TEST_F(ServicesTest, SheetsQueueAndOnlyThoseThatLeaveTheAppEndInAReturn) {
    set("notice", "ask");
    set("share", "ask");
    std::vector<bool> shared;
    const auto listening = ZPShare::sEventShare.subscribe([&](bool result) { shared.push_back(result); });
    ZPSpread::showTerms();
    ZPShare::viaOS("text", "link", "");
    ZPShare::viaOS("text", "link", "");
    ZPPlugin::gotoAppStore();

    host().run(1);
    pressOnSheet("accept");
    EXPECT_EQ(returns, 0);
    pressOnSheet("accept");
    host().back();
    host().step();
    pressOnSheet("accept");
    // The terms added no return. The two shares, even the one left with back, and the store added
    // one each.
    EXPECT_EQ(returns, 3);
    EXPECT_EQ(shared, (std::vector{true, false}));
    EXPECT_FALSE(host().isCovered());
}

TEST_F(ServicesTest, AReviewLoadsShowsAndAnswersOnce) {
    std::vector<bool> shown;
    ZPPlugin::loadAppStoreReview([&] { ZPPlugin::startAppStoreReview([&](bool result) { shown.push_back(result); }); });
    host().run(1);
    // A late second answer must neither reach the callback nor replace the first.
    ZPPlugin::onOpenAppStoreReviewResult(false);
    EXPECT_EQ(shown, std::vector{true});
    EXPECT_EQ(returns, 1);
}

}  // namespace
