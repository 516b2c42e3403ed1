// A window onto a larger container that the finger or the wheel moves. Its content size is the window's.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ScrollView : public Node {
public:
    enum class Direction { None, Vertical, Horizontal, Both };

    static ScrollView* create(Size view, Direction direction = Direction::Vertical);
    ScrollView();
    bool init(Size view = {}, Direction direction = Direction::Vertical);

    /// What scrolls goes in here; a child of the view itself stays put.
    Node* getContainer() const { return m_container; }
    /// Takes the container's size as the inner size, and shows its top.
    void setContainer(Node* container);
    Size getInnerSize() const { return m_container->getContentSize(); }
    /// Keeps the distance scrolled from the top.
    void setInnerSize(Size size);
    void setContentSize(Size view) override;

    /// The container's position. Its y runs from view height less inner height at the top to 0 at the bottom;
    /// short content sits at the top. Its x runs from 0 at the left to view width less inner width.
    Vec2 getOffset() const { return m_container->getPosition(); }
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    Vec2 clampOffset(Vec2 offset) const;
    /// Ends any glide. The offset may lie outside its range only while bouncing is on.
    void setOffset(Vec2 offset);
    /// Runs as an action of the container: stopping the container's actions stops it too.
    void scrollTo(Vec2 offset, float seconds);
    void stopScrolling();
    void jumpToTop() { setOffset({getOffset().x, minOffset().y}); }
    /// Called after every change of the offset.
    void onScroll(Callback callback) { m_scrolled = std::move(callback); }

    Direction getDirection() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    void setBounce(bool bounce) { m_bounce = bounce; }
    void setClipping(bool clip) { m_clip = clip; }
    /// Off at first.
    void setSwallowTouches(bool swallow) { m_listener->swallow = swallow; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);

    /// True once the finger has moved far enough to be no tap, until it lifts.
    bool isDragging() const { return m_dragging; }
    /// Whether this touch began on the visible part of the view, whoever was asked about it first.
    bool acceptsTouch(const Touch& touch) const { return isShown() && containsWorldPoint(touch.start); }

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// Forgets the finger: no glide and no tap follow, and an overshoot springs back.
    void dropTouch();

    bool showsChildrenAt(Vec2 world) const override { return !m_clip || containsWorldPoint(world); }
    void visit(Renderer& renderer, const DrawState& parent) override;

protected:
    virtual void didScroll() {}
    virtual void didTap(const Touch& touch) {}
    void onExit() override { dropTouch(); }

private:
    Vec2 along(Vec2 movement) const;
    void moveContainer(Vec2 offset);
    void trackFinger(float dt);
    void glide(float dt);
    void springBack();
    bool turnWheel(Vec2 location, float notches);

    Ref<Node> m_container;
    Listener* m_listener;
    Callback m_scrolled;
    Direction m_direction = Direction::Vertical;
    std::optional<unsigned> m_touch;
    Vec2 m_velocity, m_movedThisFrame;
    bool m_bounce = true, m_clip = true, m_touchEnabled = true, m_dragging = false;
};

}  // namespace engine
