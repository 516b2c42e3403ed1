// The kit's widgets that no screen of the game uses.
#include "common/Kit.h"
#include "common/promo/PromoButtons.h"
#include "common/promo/QHAddShortcut.h"
#include "common/promo/QHAutoWarnVideo.h"
#include "common/promo/QHCountDown.h"
#include "common/sprites/CyclingSprites.h"
#include "common/sprites/TiltSprites.h"
#include "common/sprites/WeatherSprites.h"
#include "common/store/GridViews.h"
#include "common/store/QHIAPScene.h"
#include "data/GameSharedService.h"
#include "tools/drive/Screens.h"

namespace {

// Feeds the popup scroll view with seven cells in three columns, which makes two full rows and a
// third with one cell. The view is given the address of the object, so it lives at namespace
// scope, where it outlasts any popup; close() therefore has nothing to release.
struct Products : QHScrollViewDelegate {
    int itemCount() override { return 7; }
    int columnCount() override { return 3; }
    Size cellSize() override { return {250, 190}; }
    MenuItem* itemAt(int index) override {
        // The index is also the file name, so pictures 0 to 6 are used, and a higher item count
        // needs more pictures.
        return MenuItem::create(fmt::format("UI/head/sign/1/{}.png", index), "", nullptr);
    }
    void close() override {}
} products;

void showSpareWidgets() {
    auto* shop = make<QHIAPScene>();
    // The shop is shown first and filled afterwards, so everything below is added to a scene
    // already passed to the driver.
    drive::show(shop);
    shop->add(ColorLayer::create({24, 70, 62}));
    // showWarnVideo is given no parent, so the shop is made the root node for notifications before
    // the warning is asked for.
    GameSharedService::getGameInstance()->setNotificationRootNode(shop);
    QHAutoWarnVideo::getInstance()->showWarnVideo();

    // Thirty sprites of each kind are added without a position. The light sprites also get a
    // direct call to moveFinish.
    for (int i = 0; i < 30; ++i) {
        shop->add(RainSprite::create("bgAnim/0/rain_2.png", 12));
        shop->add(LightSprite::create("bgAnim/0/dian.png"))->moveFinish();
    }
    shop->add(QHPortalSprite::create(), {.at = Vec2{140, 1150}});
    shop->add(QHAddShortcutSprite::create(), {.at = Vec2{340, 1170}});
    shop->addBatteryButton(shop)->setPosition(490, 1170);
    shop->addPrivacyPolicyButton(shop)->setPosition(640, 1170);

    auto* alert = QHUnionAlertView::spriteWithFileName(UI_RES_DIALOG_SMALL);
    alert->setDisplayTypeMessage("Unlock this theme");
    // An empty node carries the position and the scale of 0.8, so the alert's own are left
    // untouched.
    shop->add(Node::create(), {.at = Vec2{295, 730}, .scale = 0.8f})->add(alert);

    const std::string avatar = "UI/head/sign/1/3.png";
    QHUtils::ShowReflection(shop->add(Sprite::create(avatar), {.at = Vec2{120, 280}}), -6);
    // The sweep uses the same picture as its mask, so that the light keeps to the shape of the
    // avatar.
    shop->add(QHUtils::CreateSweepLight({.mask = avatar, .light = "bgAnim/2/2_18.png", .scale = {2, 2}, .seconds = 6}),
              {.at = Vec2{320, 280}});
    shop->add(ZBShakeAccelerateSprite::spriteWithFileName(avatar), {.at = Vec2{570, 280}})->startAccelerateTipAction();
}

// Both wait for the next free video: the button, and the panel that brings it in.
void showFreeVideos() {
    auto* screen = Layer::create();
    drive::show(screen);
    // The countdown is started before either widget is created, as both show the wait for the same
    // video.
    QHCountDownFreeVideo::startCountDown();
    screen->add(UI_Creator::createCountDownFreeVideo(nullptr, true), {.at = Vec2{375, 900}});
    screen->add(UI_Creator::createQHCountDownFlip(nullptr, true), {.at = Vec2{750, 500}});
}

// The scroll view puts itself up as a popup, so its entry passes only the delegate and has no call
// to drive::show.
const drive::Screens kScreens = {
    {"QHCountDownFlip", showFreeVideos},
    {"QHIAPScene", showSpareWidgets},
    {"QHAddShortcutLayer", [] { drive::show(QHAddShortcutLayer::create()); }},
    {"QHScrollView", [] { QHScrollView::showPopupScrollViewWithDelegate(&products); }},
};

}  // namespace
