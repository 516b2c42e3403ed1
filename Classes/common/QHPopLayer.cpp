/*
 * Covers the window with a clear layer that holds back touches, and can dress it with a
 * background, title bar, buttons and icon. The plain init registers the listener and then runs
 * initWithChildren; creation from a list of children goes straight to the latter, so that kind
 * does not listen. Self-dismiss, the back buttons and closeView end in removeFromParent, which
 * also takes the background away.
 */
#include "common/QHPopLayer.h"

#include "common/Presentation.h"
#include "data/GameConstants.h"

namespace QHUI {

QHPopLayer* QHPopLayer::createBlocker() {
    auto* layer = create();
    layer->setIsSelfDismiss(false);
    return layer;
}

QHPopLayer* QHPopLayer::create(const Dress& dress) {
    auto* layer = create();
    if (!dress.background.empty()) {
        auto* background = Sprite::create(dress.background);
        // Recorded in both cases: a background added to the scene is no child of the layer and
        // would otherwise stay behind when the layer closes.
        layer->setBackgroundSprite(background);
        if (dress.scene) {
            dress.scene->add(background,
                             {.at = winCentre(), .scale = Presentation::calculateFillScaleTimes(kSizeDevice)});
        } else {
            layer->add(background, {.at = kSizeDevice.centre()});
        }
    }
    if (dress.titleBackground.empty()) return layer;

    layer->setTitleBackground(dress.titleBackground);
    if (!dress.leftNormal.empty()) layer->addBackButton(dress.leftNormal, dress.leftSelected);
    if (!dress.rightNormal.empty()) {
        auto* button = layer->addBackButton(dress.rightNormal, dress.rightSelected);
        // Moves the button from the left edge to the right: 100 wide on a 1080-wide device, its x
        // becomes 1030.
        button->setPositionX(kSizeDevice.width - button->width() / 2);
    }
    if (!dress.icon.empty()) layer->setIcon(dress.icon);
    return layer;
}

bool QHPopLayer::init() {
    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](const Touch& touch) { onTouchMoved(touch); },
            .ended = [this](const Touch& touch) { onTouchEnded(touch); },
            .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
            .swallow = true,
            .wheel = [this](Vec2 location, float) { return isShown() && containsWorldPoint(location); }});
    return initWithChildren({});
}

bool QHPopLayer::initWithChildren(const std::vector<Node*>& children) {
    if (!ColorLayer::init(kTransparent)) return false;
    m_touchFrame = {kSizeDevice.point(0, 1), kSizeDevice};
    m_unTouchFrame = {kSizeDevice.point(-1, -1), Size{}};
    for (Node* child : children) add(child);
    return true;
}

MenuItem* QHPopLayer::addBackButton(const std::string& normal, const std::string& selected) {
    // With a button to close it, the layer no longer goes at the first touch.
    m_selfDismiss = false;
    auto* button = MenuItem::create(normal, selected, [this] { goBackCallBack(); });
    return m_titleBackground->add(button, {.at = Vec2{button->width() / 2, m_titleBackground->height() / 2}});
}

Sprite* QHPopLayer::setTitleBackground(const std::string& picture) {
    // The old bar takes its buttons and icon with it, so add those after this call.
    if (m_titleBackground) m_titleBackground->removeFromParent();
    m_titleBackground = add(Sprite::create(picture), {.at = kSizeDevice.point(0, 1), .anchor = anchor::kTopLeft});
    return m_titleBackground;
}

void QHPopLayer::setIcon(const std::string& picture) {
    if (!m_titleBackground) return;
    if (m_icon) m_icon->removeFromParent();
    m_icon = m_titleBackground->add(Sprite::create(picture), {.at = m_titleBackground->centre()});
}

void QHPopLayer::removeFromParent() {
    Node::removeFromParent();
    if (m_background) m_background->removeFromParent();
}

bool QHPopLayer::onTouchBegan(const Touch& touch) {
    if (!isShown() || !containsWorldPoint(touch.location)) return false;
    if (m_selfDismiss) removeFromParent();
    // Claimed even when the layer has just been removed, so the closing touch does not reach what
    // lies below.
    return true;
}

void QHPopLayer::onEnter() {
    if (m_entered) m_entered(this);
}

void QHPopLayer::onExit() {
    if (m_exited) m_exited(this);
}

}  // namespace QHUI
