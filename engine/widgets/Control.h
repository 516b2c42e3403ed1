// What buttons and menu items share: a press that starts and ends inside is a tap.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

/// Takes no touch when disabled, hidden, under a hidden ancestor or cut off by a list; at opacity 0 it does.
/// A drag that starts on a control inside a list scrolls the list and is no tap.
class Control : public Node {
public:
    Control();

    /// Touch up inside.
    void onTap(Callback callback) { m_tapped = std::move(callback); }
    void onTouchDown(Callback callback) { m_touchedDown = std::move(callback); }
    void onTouchUpOutside(Callback callback) { m_releasedOutside = std::move(callback); }
    /// Calls the tap callback, if the control is enabled.
    virtual void activate();

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted);
    /// The zoom shows only in the picture: the node's scale stays free for its own actions.
    void setZoomOnTouch(bool zoom) { m_zoomOnTouch = zoom; }
    void setSwallowTouches(bool swallow) { m_listener->swallow = swallow; }

    void visit(Renderer& renderer, const DrawState& parent) override;
    NodeInfo describe() override { return {.pressable = takesTouches()}; }

protected:
    virtual bool takesTouches() const { return m_enabled && isShown(); }
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    void onExit() override;

private:
    bool isReachableAt(Vec2 world) const;
    ScrollView* enclosingList() const;
    void release(const Touch& touch);
    void easeZoom(float dt);

    Callback m_tapped, m_touchedDown, m_releasedOutside;
    Listener* m_listener;
    WeakRef<ScrollView> m_list;
    float m_zoom = 1;
    bool m_enabled = true, m_highlighted = false, m_zoomOnTouch = true, m_listMoved = false;
};

}  // namespace engine
