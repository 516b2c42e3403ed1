/*
 * Turns touches into drags and delegate calls. A press that is accepted sets m_touched; dragging
 * and lifting act only while it is set, and lifting clears it.
 */
#include "common/sprites/ZBTouchableSprite.h"

ZBTouchableSprite::ZBTouchableSprite() {
    const auto lifted = [this](const Touch& touch) { lift(touch); };
    listen({.began = [this](const Touch& touch) { return press(touch); },
            .moved = [this](const Touch& touch) { drag(touch); },
            .ended = lifted,
            .cancelled = lifted,
            .swallow = true});
}

void ZBTouchableSprite::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    // Switching touch off in mid-drag drops the drag, and the delegate gets no end call for it.
    m_touched = m_touched && enabled;
}

Rect ZBTouchableSprite::getRect() const {
    const float least = shouldShowHighRetinaImages() ? 100 : 50;
    // A picture of 30 by 80 can be touched on 50 by 80 around its centre.
    const Size size{std::max(width(), least), std::max(height(), least)};
    return m_customRect.value_or(Rect(centre() - size.centre(), size));
}

bool ZBTouchableSprite::press(const Touch& touch) {
    if (!m_touchEnabled || !isShown() || !getRect().contains(toLocal(touch.location))) return false;
    m_touched = true;
    if (m_delegate) m_delegate->touchableSpriteBegan(this);
    // Tested again because the first call may have cleared the delegate.
    if (m_delegate) m_delegate->touchableSpriteBeganWithTouch(this, touch);
    return true;
}

void ZBTouchableSprite::drag(const Touch& touch) {
    if (!m_touched) return;
    // Both points are taken into the parent's space, where the position is measured, so the sprite
    // follows the finger even under a scaled parent.
    setPosition(getPosition() + getParent()->toLocal(touch.location) - getParent()->toLocal(touch.previous));
    if (m_delegate) m_delegate->touchableSpriteMoved(this);
    if (m_delegate) m_delegate->touchableSpriteMovedWithTouch(this, touch);
}

void ZBTouchableSprite::lift(const Touch& touch) {
    if (!std::exchange(m_touched, false)) return;
    if (m_delegate) m_delegate->touchableSpriteEnded(this);
    if (m_delegate) m_delegate->touchableSpriteEndedWithTouch(this, touch);
}
