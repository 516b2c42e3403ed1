/*
 * Runs QHUtilities' presentation helpers against a live stage and checks what they leave behind:
 * notices, the coin balance, texture paths, locks and child nodes. Timed effects are started first
 * and wait() lets them play, so the expectations depend on the seconds given. Stored settings and
 * the current theme steer later calls, which makes the order of statements within a test matter.
 */
#include "support/KitTest.h"

namespace {

using Toolbox = KitTest;

TEST_F(Toolbox, CoinsAnnounceTheirFlightAndLeaveNothingBehind) {
    NoticeCounter starts{"NOTICE_START_TO_FLY_COINS"};
    NoticeCounter landings{"NOTIFICATION_COINS_NUM_CHANGE"};
    NoticeCounter ends{"NOTICE_END_TO_FLY_COINS"};

    QHUtilities::flyGemsToTop(
        {.amount = 9, .from = {300, 300}, .to = {600, 1200}, .notifyEach = true, .spreadX = 50, .spreadY = 0});
    QHUtilities::flyGemsToTop({.amount = 9, .from = {300, 300}, .picture = "UI/start/exp.png", .notifyEach = true});
    QHUtilities::flyProps({300, 300}, {600, 100}, 3);
    wait(0.7f);
    // At 0.7 s the start has been announced but no coin has landed. Three flights are launched,
    // yet one start and one end are expected in total.
    EXPECT_EQ(std::tuple(starts.count, landings.count, ends.count), std::tuple(1, 0, 0));
    wait(4);
    EXPECT_EQ(std::tuple(starts.count, landings.count, ends.count), std::tuple(1, 15, 1));
    EXPECT_TRUE(stage()->getChildren().empty());
}

TEST_F(Toolbox, CollectedCoinsArePaidInFullEvenIfTheSceneGoes) {
    const auto* data = GameDataService::getGameInstance();
    // The scene is replaced after 2, 1.1 and 0.1 s to catch the animation at different points.
    // With 100 coins and 0.1 s the balance must still rise by the full 100.
    for (const auto& [amount, seconds] : {std::pair{7, 2.0f}, {100, 2.0f}, {100, 1.1f}, {100, 0.1f}}) {
        const int before = data->getCurrentCoins();
        QHUtilities::CollectGemsAnim(amount, {300, 300}, {600, 1200});
        wait(seconds);
        Director::shared().replaceScene(Scene::create());
        wait(0.1f);
        EXPECT_EQ(data->getCurrentCoins() - before, amount) << seconds;
    }
}

TEST_F(Toolbox, MusicStartsSilentAndItsSwitchIsRemembered) {
    QHUtilities::playBgMusic("sound/bgmusic.mp3", true);
    EXPECT_TRUE(QHUtilities::isBgMusicMute());

    // The music is stopped and started again after unmuting, so the volume of 0.3 comes from a
    // fresh start.
    QHUtilities::stopBgMusic();
    QHUtilities::setBgMusicMute(false);
    EXPECT_FALSE(QHUtilities::isBgMusicMute());
    QHUtilities::playBgMusic("sound/bgmusic.mp3", true);
    EXPECT_FLOAT_EQ(Audio::getVolume(QHUtilities::BG_MUSIC_AUDIO_ID), 0.3f);
    QHUtilities::stopBgMusic();

    EXPECT_NE(QHUtilities::playEffect("sound/button.mp3"), 0u);
    Store::shared().setBool("PLAY_SOUND", false);
    EXPECT_EQ(QHUtilities::playEffect("sound/button.mp3"), 0u);
}

TEST_F(Toolbox, AThemeChangeReachesTheBackgroundOnScreen) {
    auto* background = stage()->add(QHBgLayer::layerWithFile(QHUtilities::getCurBgPath()));
    ASSERT_TRUE(background);
    background->observe("NOTICE_UPDATE_GAME_THEME", [background] { QHUtilities::RefreshBg(background); });

    for (const auto& [theme, folder] : {std::pair{kThemeRed, "ipad_red"},
                                        {kThemePlain, "ipad"},
                                        {kThemeBlue, "ipad_blue"},
                                        {kThemeGreen, "ipad_green"}}) {
        QHUtilities::setGameThemeType(theme);
        // A missing picture must leave the theme's own in place, so for red the path still ends in
        // /ipad_red/bg/bg0.jpg.
        background->setBackground("absent.jpg");
        const std::string path = background->getBackgroundTexture()->path();
        EXPECT_TRUE(path.ends_with(fmt::format("/{}/bg/bg0.jpg", folder))) << path;
        EXPECT_EQ(QHUtilities::getGameThemeResPath(path), "bg/bg0.jpg");
    }
}

TEST_F(Toolbox, AvatarsKeepTheirOverallIndexAndLocks) {
    for (int overall = 0; overall <= 17; ++overall) {
        HeadSignType kind;
        int index;
        QHUtilities::getHeadSignType(overall, kind, index);
        // Overall indices 0 to 3 and 17 belong to other kinds. The pair filled in by
        // getHeadSignType must lead back to the same overall index.
        EXPECT_EQ(kind == kHeadSignExtra, overall >= 4 && overall <= 16);
        EXPECT_EQ(QHUtilities::getHeadSignIndex(kind, index), overall);
    }
    GameDataService::getGameInstance()->setToBuyHeadData(kHeadFrameBought, 2, true);
    EXPECT_FALSE(QHUtilities::frameIsLocked(kHeadFrameBought, 2));
    EXPECT_TRUE(QHUtilities::frameIsLocked(kHeadFrameBought, 1));
    EXPECT_TRUE(QHUtilities::frameIsLocked(kHeadFrameEvent, 0));
    EXPECT_EQ(QHUtilities::getToolResouseStr(kPropHint), "Icon/tub8.png");
    EXPECT_EQ(QHUtilities::getToolResouseStr(9), "");
}

TEST_F(Toolbox, ASecondTipReplacesTheFirst) {
    QHUtilities::showCommonTips("One", nullptr, 2);
    QHUtilities::showCommonTips("Two", nullptr, 1);
    ASSERT_EQ(stage()->getChildren().size(), 1u);
    // The second tip lasts 1 s and the first would have lasted 2, so an empty stage at 1.1 s shows
    // that neither remains.
    wait(1.1f);
    EXPECT_TRUE(stage()->getChildren().empty());
}

}  // namespace
