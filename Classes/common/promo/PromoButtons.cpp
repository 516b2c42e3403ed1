#include "common/promo/PromoButtons.h"

#include "common/promo/Promotion.h"
#include "platform/ZPAD.h"
#include "platform/ZPSpread.h"

QHPortalSprite* QHPortalSprite::create() {
    auto* portal = create(0, 72, 1.4f);
    portal->initMenu();
    return portal;
}

QHPortalSprite* QHPortalSprite::create(float offsetAlpha, float radius, float startDelay) {
    return make<QHPortalSprite>(offsetAlpha, radius, startDelay);
}

bool QHPortalSprite::init(float offsetAlpha, float radius, float startDelay) {
    m_offsetAlpha = offsetAlpha;
    m_radius = radius;
    m_startDelay = startDelay;
    setAnchor(anchor::kCentre);
    initSprite();
    return true;
}

void QHPortalSprite::initSprite() {
    // Neighbours overlap by a fifth.
    constexpr float kPitch = 0.8f;
    std::vector<Sprite*> letters;
    float length = 0;
    for (int number = 1; number <= 9; ++number) {
        letters.push_back(add(Sprite::create(fmt::format("portal/{}.png", number)), {.scale = 0}));
        length += kPitch * letters.back()->width();
    }

    float edge = -length / 2, wait = m_startDelay;
    for (Sprite* letter : letters) {
        if (m_radius == 0) {
            letter->setPositionX(edge + letter->width() / 2);
        } else {
            const float along = edge + (kPitch * letter->width() + (1 - kPitch) * letters.front()->width()) / 2;
            letter->setPosition(Vec2{std::sin(along / m_radius), std::cos(along / m_radius)} * m_radius);
            letter->setRotation(degrees(along / m_radius));
        }
        letter->run(
            forever(sequence(delay(wait), scaleTo(0.1f, 2), scaleTo(0.1f, 1), delay(m_startDelay + 0.9f - wait))));
        edge += kPitch * letter->width();
        wait += 0.1f;
    }
}

void QHPortalSprite::initMenu() {
    m_startButton =
        add(MenuItem::create("portal/ui_start.png", "portal/ui_start1.png", [this] { openPortalClick(); }), {.z = -1});
    setScale(0);
    run(sequence(delay(1), scaleTo(0.2f, 1), scaleTo(0.2f, 0.8f)));
}

void QHPortalSprite::openPortalClick() {
    promo::playClick();
    ZPSpread::openPortalUrl();
}

bool QHMoreAppsSprite::init() {
    m_button = add(MenuItem::create("common/ui_btnn_1.png", "common/ui_btnn_2.png", [this] { toMore(); }));
    m_button->run(forever(sequence(promo::throb(), delay(2))));
    m_button->setVisible(false);
    timers().every("offer", 0.5f, [this] { setMoreAppsMenu(); });
    return true;
}

void QHMoreAppsSprite::setMoreAppsMenu() { m_button->setVisible(ZPAD::hasMoreApps()); }

void QHMoreAppsSprite::toMore() {
    promo::playClick();
    ZPSpread::showMoreApp();
    m_button->setVisible(false);
}
