// A scroll view with a dead zone, so that a wobbling tap on one of its buttons does not move it.
#pragma once

#include "Prelude.h"

class ObtuseScrollView : public ScrollView {
public:
    static ObtuseScrollView* create(Size view, Direction direction) { return make<ObtuseScrollView>(view, direction); }

    // How far the finger must be from where it went down before the content follows it; 0 at first.
    float getObtuseOffsetX() const { return m_deadZone.x; }
    void setObtuseOffsetX(float distance) { m_deadZone.x = distance; }
    float getObtuseOffsetY() const { return m_deadZone.y; }
    void setObtuseOffsetY(float distance) { m_deadZone.y = distance; }

    // True outside the dead zone.
    bool isTouchValid(const Touch& touch) const;

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Vec2 m_deadZone;
};
