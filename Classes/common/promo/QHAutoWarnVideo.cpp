#include "common/promo/QHAutoWarnVideo.h"

#include "common/promo/Promotion.h"

QHAutoWarnVideo* QHAutoWarnVideo::getInstance() {
    static QHAutoWarnVideo instance;
    return &instance;
}

void QHAutoWarnVideo::showWarnVideo() {
    if (!m_bar) m_timers.once("show", 0, [this] { _showWarnVideo(); });
}

void QHAutoWarnVideo::removeWarn() {
    if (m_bar) m_timers.once("remove", 0, [this] { _removeWarnSchedule(); });
}

void QHAutoWarnVideo::_showWarnVideo() {
    if (m_manuallyCloseWarn || !(m_container = promo::addOverlay())) return;
    m_bar = m_container->add(Sprite::create("awv/bar.png"), {.anchor = anchor::kRight});
    m_bar->setPosition(winSize().width + m_bar->width(), winCentre().y);
    m_bar->run(moveBy(0.4f, {-m_bar->width(), 0}));
    m_bar->add(MenuItem::create("awv/f1.png", "awv/f2.png", nullptr), {.at = m_bar->centre() + Vec2{24, 0}});
    m_bar->add(Sprite::create("awv/bar1.png"), {.anchor = anchor::kBottomLeft})
        ->run(forever(sequence(fadeIn(0.2f), fadeOut(0.2f))));
    m_bar->add(MenuItem::create("awv/x1.png", "awv/x2.png", [this] { menuCloseCallback(); }), {.at = Vec2{142, 127}})
        ->setVisible(false);
}

void QHAutoWarnVideo::_removeWarnSchedule() {
    if (m_bar) m_bar->run(sequence(moveBy(0.4f, {m_bar->width(), 0}), call([this] { _removeWarn(); })));
}

void QHAutoWarnVideo::_removeWarn() {
    if (m_container) m_container->removeFromParent();
    m_container = m_bar = nullptr;
}
