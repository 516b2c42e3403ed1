/*
 * Checks the host's shell around the game: what the application hears when the window goes away,
 * how window pixels become stage points, what is left once a host is gone, and how times in a
 * profile are resolved. The shell tests drive the host directly and read what the game's side
 * received; the last test needs no host.
 */
#include "commerce/AdMgr.h"
#include "engine/jni/Jni.h"
#include "host/shell/Json.h"
#include "support/HostTest.h"

namespace {

using shell::TouchPhase;

struct RecordingApplication : Application {
    // Makes the game's own application again, since this one took its place for the test.
    ~RecordingApplication() override { createGameApplication(jni::env()); }
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { heard += "background "; }
    void applicationWillEnterForeground() override { heard += "foreground "; }

    std::string heard;
};

using Shell = HostTest;

TEST_F(Shell, TellsTheGameOfEachAbsenceOnceAndRunsNoFramesMeanwhile) {
    RecordingApplication application;
    host().startGame();
    // The window is not minimised yet, so this must go unheard, as must the second `true` below.
    // Closing adds the final "background".
    host().setMinimised(false);
    host().setMinimised(true);
    host().setMinimised(true);
    const auto frames = Director::shared().getFrameCount();
    host().run(1);
    EXPECT_EQ(Director::shared().getFrameCount(), frames);

    host().setMinimised(false);
    host().close();
    EXPECT_EQ(application.heard, "background foreground background ");
}

TEST_F(Shell, LetterboxesAndIgnoresPressesOnTheBars) {
    Director::shared().setDesignSize({375, 1334});
    host().windowResized();
    std::vector<Vec2> presses;
    stage()->listen({.began = [&](const Touch& touch) { return presses.push_back(touch.location), true; }});

    // The stage is 375 wide in the middle of 750 pixels, which leaves bars of 187.5. Pixel 100
    // lies on a bar; pixel 375 becomes 375 - 187.5 = 187.5, and height, counted from below, 1334 -
    // 334 = 1000.
    host().touchPixel(TouchPhase::Began, {100, 300});
    host().touchPixel(TouchPhase::Began, {375, 334});
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_LT(presses[0].distanceTo({187.5, 1000}), 1);
}

using HostLifetime = StageTest;

// The driven host has a video ready; once it has gone, the game must not go on talking to its leftovers.
TEST_F(HostLifetime, TheGameReachesTheHostOnlyWhileOneRuns) {
    // The second run shows that a new host is reached after the first was destroyed at the end of
    // its block.
    for (int run = 1; run <= 2; ++run) {
        {
            shell::Host host({.home = home(), .driven = true, .clock = plinvo::Clock::now(), .checkJni = true});
            EXPECT_GT(AdMgr::getRewardVideoType(), 0) << "host " << run;
        }
        EXPECT_EQ(AdMgr::getRewardVideoType(), 0) << "after host " << run;
    }
}

TEST(ProfileTimes, AreRelativeToTheClock) {
    const double noon = plinvo::Clock::localTime(2027, 1, 1, 12);
    const std::pair<const char*, std::string> cases[] = {
        {R"({"$time": "-2d+30m", "as": "int"})", std::to_string(int64_t(noon) - 2 * 86400 + 1800)},
        {R"({"$time": "midnight-1s", "format": "%Y-%m-%d %H:%M"})", R"("2026-12-31 23:59")"},
        {R"({"days": [{"$time": "1d", "format": "%Y%m%d", "as": "int"}]})", R"({"days":[20270102]})"},
    };
    for (const auto& [written, resolved] : cases) {
        auto value = shell::parseJson(written, written);
        shell::resolveTimes(value, noon);
        EXPECT_EQ(shell::toJson(value), resolved);
    }

    auto unitless = shell::parseJson(R"({"$time": "-2"})", "");
    EXPECT_THROW(shell::resolveTimes(unitless, noon), std::runtime_error);
}

}  // namespace
