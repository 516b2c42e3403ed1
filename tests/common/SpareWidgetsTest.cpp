/*
 * Drives a mixed set of widgets and sprites through simulated taps, drags, tilts and waiting, then
 * checks where they end up and what they report. Small local delegates record the callbacks, while
 * weak references show whether a node has been destroyed without keeping it alive. Singletons,
 * stored values and the device clock carry state from one call to the next, so several tests
 * depend on the exact order and number of their calls.
 */
#include "common/promo/QHAddShortcut.h"
#include "common/promo/QHAutoWarnVideo.h"
#include "common/promo/QHCountDown.h"
#include "common/sprites/CyclingSprites.h"
#include "common/sprites/RocketSprite.h"
#include "common/sprites/TiltSprites.h"
#include "common/sprites/WeatherSprites.h"
#include "common/sprites/ZBTouchableSprite.h"
#include "common/store/GridViews.h"
#include "common/store/QHIAPScene.h"
#include "data/GameSharedService.h"
#include "support/FreshDevice.h"
#include "support/KitTest.h"

namespace {

using SpareWidgetsTest = KitTest;
const std::string kSmallPicture = "bgAnim/0/dian.png";

// Delegate that supplies identical square cells and records the index of each one tapped. The view
// asks it for the counts, so a change to cells or columns is followed by reloadData.
struct Grid : UI_ScrollViewDelegate {
    int cellCount(UI_ScrollView*) override { return cells; }
    int columnCount(UI_ScrollView*) override { return columns; }
    Size cellSize(UI_ScrollView*) override { return {100, 100}; }
    Node* cellAt(UI_ScrollView*, int index) override {
        auto* cell = MenuItem::create([this, index] { taps.push_back(index); });
        cell->setContentSize({100, 100});
        return cell;
    }

    int cells = 7, columns = 3;
    std::vector<int> taps;
};

TEST_F(SpareWidgetsTest, AGridLaysOutRowsAndRestsItsButtonsAfterADrag) {
    Grid grid;
    auto* view = UI_ScrollView::showShopScrollViewWithDelegate(&grid, {0, 0, 300, 200}, nullptr, {});
    view->reloadData({});
    // Seven cells in three columns make three rows, 300 high in a window of 200. The top row fills
    // y 100 to 200, so this tap hits index 1.
    tap({150, 150});
    drag({50, 20}, {50, 120});
    // The drag has brought the last row to the bottom, with index 6 under this point. A tap right
    // after the drag must not count; the same tap 2 s later does.
    tap({50, 50});
    wait(2);
    tap({50, 50});
    EXPECT_EQ(grid.taps, (std::vector{1, 6}));

    // With no columns there is nothing to lay out, and reloading or scrolling to a row must cope
    // with that.
    grid.columns = 0;
    view->reloadData({});
    view->ScrollToRow(5);
    EXPECT_TRUE(view->getContainer()->getChildren().empty());

    // Removing the view takes its parent with it. The bystander shows that other children of the
    // stage stay.
    const WeakRef<Node> holder = view->getParent(), bystander = stage()->add(Layer::create(), {.z = 99});
    view->removeScrollView();
    wait(0.4f);
    EXPECT_TRUE(bystander && !holder);
}

TEST_F(SpareWidgetsTest, TheOptionDialogReportsTheChosenRowAndCloses) {
    struct Shop : QHIAPScene {
        void didClickUnlockButton(int index) override { bought = index; }
        int bought = -1;
    };
    auto* shop = stage()->add(make<Shop>());
    // The dialog takes its parent down when it closes. The extra layer keeps the shop itself
    // alive, so that bought can still be read.
    const WeakRef<Node> holder = shop->add(Layer::create());
    auto* alert = holder->add(QHUnionAlertView::spriteWithFileName("shortcut/ui_tkt.png"), {.at = winCentre()});
    alert->setDelegate(shop);
    tap(alert->getChildByTag(4001));
    tap(alert->getChildByTag(1000));
    wait(0.4f);
    EXPECT_EQ(shop->bought, 1);
    EXPECT_FALSE(holder);
}

TEST_F(SpareWidgetsTest, TheShortcutIsOfferedEveryFifthTimeOnceThereIsSomewhereToShowIt) {
    // This first call has no root node to show anything on, yet it counts: the offer appears on
    // the fifth call, after four more in the loop.
    QHAddShortcut::getInstance()->showDialog(true);
    QHAutoWarnVideo::getInstance()->showWarnVideo();
    frame();
    auto* root = stage()->add(Node::create());
    GameSharedService::getGameInstance()->setNotificationRootNode(root);
    for (int call = 2; call <= 5; ++call) {
        EXPECT_TRUE(root->getChildren().empty());
        QHAddShortcut::getInstance()->showDialog(false);
        wait(0.3f);
    }
    ASSERT_EQ(root->getChildren().size(), 1u);

    tap(winCentre() + Vec2{0, -165});
    // Once the offer has been accepted, even a call with true must show nothing.
    QHAddShortcut::getInstance()->showDialog(true);
    frame();
    EXPECT_TRUE(QHAddShortcut::hasShortcut() && root->getChildren().empty());
}

TEST_F(SpareWidgetsTest, ARocketBowsSidewaysArrivesAndLeaves) {
    EXPECT_FALSE(RocketSprite::create("none.png", ""));
    const WeakRef<RocketSprite> rocket = stage()->add(RocketSprite::create(kSmallPicture, ""), {.at = Vec2{300, 0}});
    Vec2 arrived;
    rocket->startFly({300, 600}, 1, call([&] { arrived = rocket->getPosition(); }));
    wait(0.5f);
    // Start and target share x = 300, so a distance of 74 halfway through can only come from the
    // bow in the path.
    EXPECT_GE(std::abs(rocket->getPositionX() - 300), 74);
    EXPECT_NEAR(rocket->getRotation(), -90, 5);
    wait(1);
    // The position was noted by the arrival callback because the rocket has removed itself by now.
    EXPECT_LT(arrived.distanceTo({300, 600}), 0.01);
    EXPECT_FALSE(rocket);
}

TEST_F(SpareWidgetsTest, DecorationKeepsComingBack) {
    auto* leaf = LeafSprite::create(kSmallPicture);
    auto* light = LightSprite::create(kSmallPicture);
    auto* cloud = CloudSprite::create(kSmallPicture);
    // Two sprites finish a trip before they are on the stage, which must not stop them from moving
    // later.
    leaf->moveFinish();
    light->moveFinish();
    cloud->setSpeed(100);
    for (Node* sprite : std::vector<Node*>{leaf, light, cloud, RainSprite::create(kSmallPicture, 10)})
        stage()->add(sprite);
    wait(60);
    // A sprite may be outside the stage or transparent at one moment, so sightings are collected
    // over 20 one-second samples. All four must turn up at least once.
    std::set<Node*> seen;
    for (int second = 0; second < 20; ++second, wait(1))
        for (const auto& sprite : stage()->getChildren())
            if (sprite->getOpacity() > 0 && sprite->worldBox().intersects(stage()->worldBox())) seen.insert(sprite);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(SpareWidgetsTest, TiltingLeftPoursOutOnce) {
    struct Watcher : ZBPourOutAccelerateSpriteDelegate {
        void pourOutRotationChanged(float) override {}
        void pourOutFinished(ZBPourOutAccelerateSprite*) override { ++poured; }
        int poured = 0;
    } watcher;
    auto* jug = stage()->add(ZBPourOutAccelerateSprite::spriteWithFileName(kSmallPicture));
    jug->setPourOutAngleRange(0, -60, 0);
    // The range runs from 0 to -60, so a tilt the other way leaves the jug upright.
    Input::shared().tilt({.x = 1});
    EXPECT_EQ(jug->getRotation(), 0);
    jug->setDelegate(&watcher);
    // Further readings arrive after the end of the range is reached, but the finish may be
    // reported just once.
    for (int reading = 0; reading < 100; ++reading) Input::shared().tilt({.x = -1});
    EXPECT_EQ(watcher.poured, 1);
}

TEST_F(SpareWidgetsTest, ASmallTouchableSpriteIsDraggedByAFingerSizedArea) {
    auto* sprite = stage()->add(ZBTouchableSprite::create(kSmallPicture), {.at = Vec2{100, 100}});
    // The picture is 32 wide, so a finger 24 from its centre is outside it and must still take
    // hold. The sprite then moves by the finger's (100, 200).
    drag({124, 100}, {224, 300});
    EXPECT_EQ(sprite->getPosition(), (Vec2{200, 300}));
}

TEST_F(SpareWidgetsTest, TheAdBackgroundIsChosenOnce) {
    const std::pair<const char*, const char*> cases[] = {{"x_p12_y", "12"}, {"x_p1", ""}, {"a77", "77"}, {"", ""}};
    for (const auto& [attribution, number] : cases) {
        // Removing the mode allows a new choice in each round. AD_BG_NUM stays, so "x_p1" must
        // also clear the "12" from the round before, and "later_p5" must change nothing.
        Store::shared().remove("AD_BG_MODE");
        QHUtils::SaveAdBgData(attribution);
        QHUtils::SaveAdBgData("later_p5");
        EXPECT_EQ(Store::shared().getString("AD_BG_NUM"), number) << attribution;
    }
    EXPECT_FALSE(QHUtils::CreateAdBgSprite(true));
    const std::string file = Files::read(kSmallPicture);
    EXPECT_EQ(QHUtils::CreateSpriteFromData({file.begin(), file.end()})->width(), 32);
}

TEST_F(SpareWidgetsTest, TheFreeVideoCountsItsWaitDownByTheClockAndCannotBeTakenMeanwhile) {
    FreshDevice::setClock(2026, 12, 16, 12, 0, 0);
    QHCountDownFreeVideo::startCountDown();
    int taken = 0;
    auto* video = stage()->add(QHCountDownFreeVideo::create([&taken] { ++taken; }, true), {.at = winCentre()});
    const auto* countdown = video->getChildByName("freeVideo")->getChildByName<Label>("countdown");
    EXPECT_EQ(countdown->getText(), "02:00");
    tap(video->getChildByName("freeVideo"));
    EXPECT_EQ(taken, 0);

    // The clock jumps 75 s while the test waits 1.1 s. The label must show 120 - 75 = 45 s, which
    // counting its own ticks would not give.
    FreshDevice::setClock(2026, 12, 16, 12, 1, 15);
    wait(1.1f);
    EXPECT_EQ(countdown->getText(), "00:45");
    FreshDevice::setClock(2026, 12, 16, 12, 2, 0);
    wait(1.1f);
    EXPECT_FALSE(countdown->isVisible());
}

}  // namespace
