/*
 * Runs the store side of a selling scene: it registers itself as the current one, passes purchase
 * results on to subclasses through a timer, and builds two buttons whose taps go to virtual
 * methods.
 */
#include "common/store/QHIAPScene.h"

#include "common/promo/Promotion.h"
#include "platform/ZPSpread.h"

bool QHIAPScene::init() {
    setCurrentIAPScene();
    return QHKeyPadScence::init();
}

void QHIAPScene::_productPurchaseSucceeded(const std::string& productId) {
    // The lambda holds its own copy of the identifier, since the caller's reference may be gone
    // when the timer fires.
    timers().once("", 0, [this, productId] { productPurchaseSucceeded(productId); });
}

void QHIAPScene::_productPurchaseFailed(const std::string& productId) {
    timers().once("", 0, [this, productId] { productPurchaseFailed(productId); });
}

MenuItem* QHIAPScene::addBatteryButton(Node* parent) {
    auto* button =
        parent->add(MenuItem::create("ui_battery_icon.png", "", [this] { showBatteryAlert(); }), {.scale = 0.1f});
    button->run(forever(sequence(promo::throb(), delay(2))));
    return button;
}

void QHIAPScene::showBatteryAlert() {
    promo::playClick();
    ZPSpread::showChargingBoostAlert();
}

MenuItem* QHIAPScene::addPrivacyPolicyButton(Node* parent) {
    return parent->add(MenuItem::create("UI/PRIVACY.png", "", [this] { showPrivacyPolicy(); }));
}

void QHIAPScene::showPrivacyPolicy() {
    promo::playClick();
    ZPSpread::showPrivacyPolicy();
}
