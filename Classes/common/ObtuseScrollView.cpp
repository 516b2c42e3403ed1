/*
 * Holds back moves and ends of touches that are still within the dead zone, measured from where
 * the finger went down.
 */
#include "common/ObtuseScrollView.h"

bool ObtuseScrollView::isTouchValid(const Touch& touch) const {
    const Vec2 travelled = touch.location - touch.start;
    const bool beyondX = std::abs(travelled.x) >= m_deadZone.x, beyondY = std::abs(travelled.y) >= m_deadZone.y;
    switch (getDirection()) {
        case Direction::Vertical: return beyondY;
        case Direction::Horizontal: return beyondX;
        case Direction::Both: return beyondX || beyondY;
        default: return true;
    }
}

void ObtuseScrollView::onTouchMoved(const Touch& touch) {
    if (isTouchValid(touch)) ScrollView::onTouchMoved(touch);
}

void ObtuseScrollView::onTouchEnded(const Touch& touch) {
    if (isTouchValid(touch)) {
        ScrollView::onTouchEnded(touch);
    } else {
        // The base class still has to learn that the touch is over, but not as a finished drag.
        onTouchCancelled(touch);
    }
}
