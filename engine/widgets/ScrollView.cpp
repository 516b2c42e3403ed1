/*
 * Moves a container behind a fixed window by finger, wheel, glide or tween. Each of these ends in
 * moveContainer, which places the container and then notifies the subclass and the callback. One
 * touch is followed at a time, by its serial: a timer estimates its speed, and lifting it after a
 * drag starts a glide or, outside the range, a spring back. The range comes from the sizes of view
 * and container, so resizing either one recomputes the offset.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kTapSlop = 12, kWheelStep = 90;
constexpr float kOvershootDrag = 0.4f, kSpringSeconds = 0.25f;
// How fast a glide dies away, per second, inside and outside the range; and the speed at which it ends.
constexpr float kFriction = 3.5f, kOvershootFriction = 35, kRestingSpeed = 25;
constexpr int kScrollTag = 0x5c011;
constexpr std::string_view kTrackKey = "scroll.track", kGlideKey = "scroll.glide";

}  // namespace

ScrollView* ScrollView::create(Size view, Direction direction) { return make<ScrollView>(view, direction); }

ScrollView::ScrollView() : m_container(add(Node::create())) {
    m_listener = listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                         .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                         .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                         .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
                         .wheel = [this](Vec2 location, float notches) { return turnWheel(location, notches); }});
}

bool ScrollView::init(Size view, Direction direction) {
    m_direction = direction;
    setContentSize(view);
    setInnerSize(view);
    return true;
}

void ScrollView::setContainer(Node* container) {
    m_container->removeFromParent();
    m_container = add(container, {.anchor = anchor::kBottomLeft});
    setOffset({0, minOffset().y});
}

void ScrollView::setInnerSize(Size size) {
    // With a view 100 high and content of 300 at its top, the offset is -200. Growing the content
    // to 500 gives -200 + 300 - 500 = -400, the new top.
    const Vec2 offset = getOffset() + Vec2{0, getInnerSize().height - size.height};
    m_container->setContentSize(size);
    moveContainer(clampOffset(offset));
}

void ScrollView::setContentSize(Size view) {
    // Reads the old height, so it must come before the size changes.
    const Vec2 offset = getOffset() + Vec2{0, view.height - height()};
    Node::setContentSize(view);
    moveContainer(clampOffset(offset));
}

Vec2 ScrollView::minOffset() const {
    // Only x is capped at 0. Content 60 high in a view of 100 gives a y of 40 as both minimum and
    // maximum, which pins it to the top.
    return {std::min(0.0f, width() - m_container->width()), height() - m_container->height()};
}

Vec2 ScrollView::maxOffset() const { return {0, std::max(0.0f, minOffset().y)}; }

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 low = minOffset(), high = maxOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::setOffset(Vec2 offset) {
    stopScrolling();
    moveContainer(m_bounce ? offset : clampOffset(offset));
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    stopScrolling();
    const auto step = [this, from = getOffset(), offset](float t) {
        // The last step uses the target itself, so rounding in the mix cannot leave a spring just
        // outside the range.
        moveContainer(t == 1 ? offset : mix(from, offset, t));
    };
    m_container->run(tween(seconds, step).tagged(kScrollTag));
}

void ScrollView::stopScrolling() {
    // The tween and the glide would otherwise both go on moving the container.
    m_container->stopAction(kScrollTag);
    timers().cancel(kGlideKey);
}

void ScrollView::moveContainer(Vec2 offset) {
    m_container->setPosition(offset);
    didScroll();
    if (const Callback scrolled = m_scrolled) scrolled();
}

void ScrollView::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (!enabled) dropTouch();
}

Vec2 ScrollView::along(Vec2 movement) const {
    const bool both = m_direction == Direction::Both;
    return {both || m_direction == Direction::Horizontal ? movement.x : 0,
            both || m_direction == Direction::Vertical ? movement.y : 0};
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!m_touchEnabled || !acceptsTouch(touch)) return false;
    // A finger laid on moving content halts it at once.
    stopScrolling();
    // A later touch takes over from here, and the earlier finger's events no longer match.
    m_touch = touch.serial;
    m_dragging = false;
    m_velocity = m_movedThisFrame = {};
    timers().everyFrame(kTrackKey, [this](float dt) { trackFinger(dt); });
    return true;
}

void ScrollView::trackFinger(float dt) {
    // Moves the estimate 40% of the way to this frame's speed. From rest, 12 points in 1/60 s is
    // 720 a second and gives 288. The exchange counts each movement once, so a finger held still
    // lets the speed die away before it lifts.
    if (dt > 0) m_velocity = mix(m_velocity, std::exchange(m_movedThisFrame, {}) / dt, 0.4f);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (m_touch != touch.serial) return;
    // Only movement along the scrolling direction counts, and once the threshold is passed the
    // drag lasts until the touch ends, even if the finger comes back.
    m_dragging = m_dragging || along(touch.location - touch.start).length() >= kTapSlop;
    if (!m_dragging) return;
    Vec2 movement = along(toLocal(touch.location) - toLocal(touch.previous));
    // Beyond the range the content lags behind: 10 points of finger move it 4.
    if (getOffset() != clampOffset(getOffset())) movement = movement * kOvershootDrag;
    m_movedThisFrame += movement;
    moveContainer(m_bounce ? getOffset() + movement : clampOffset(getOffset() + movement));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (m_touch != touch.serial) return;
    // Saved first because dropTouch clears it.
    const bool dragged = m_dragging;
    dropTouch();
    if (!dragged) {
        // Movement across the scrolling direction starts no drag, so it is limited here: 30 points
        // sideways on a vertical list is neither a drag nor a tap.
        if ((touch.location - touch.start).length() < 2 * kTapSlop) didTap(touch);
    } else if (getOffset() == clampOffset(getOffset())) {
        timers().everyFrame(kGlideKey, [this](float dt) { glide(dt); });
    }
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (m_touch == touch.serial) dropTouch();
}

void ScrollView::dropTouch() {
    // With no finger down nothing happens, so a repeated call is harmless and leaves a running
    // glide alone.
    if (!std::exchange(m_touch, std::nullopt)) return;
    m_dragging = false;
    timers().cancel(kTrackKey);
    springBack();
}

void ScrollView::glide(float dt) {
    const Vec2 next = getOffset() + m_velocity * dt, inside = clampOffset(next);
    // The exponential makes the decay independent of the frame rate. Inside the range about 3% of
    // the speed is left after a second, outside it after a tenth of one. A glide from 700 points a
    // second covers roughly (700 - 25) / 3.5 = 193.
    m_velocity = m_velocity * std::exp(-(next == inside ? kFriction : kOvershootFriction) * dt);
    moveContainer(m_bounce ? next : inside);
    if (m_velocity.length() > kRestingSpeed) return;
    timers().cancel(kGlideKey);
    springBack();
}

void ScrollView::springBack() {
    if (const Vec2 inside = clampOffset(getOffset()); inside != getOffset()) scrollTo(inside, kSpringSeconds);
}

bool ScrollView::turnWheel(Vec2 location, float notches) {
    if (!m_touchEnabled || !isShown() || !containsWorldPoint(location)) return false;
    const float distance = notches * kWheelStep;
    // A horizontal list turns the same wheel into sideways movement. Otherwise positive notches
    // lower y, which is towards the top.
    const Vec2 movement = m_direction == Direction::Horizontal ? Vec2{distance, 0} : along({0, -distance});
    // Clamped even when bouncing is on, so the wheel never overshoots.
    setOffset(clampOffset(getOffset() + movement));
    return true;
}

void ScrollView::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible()) return;
    const DrawState state = stateUnder(parent);
    if (m_clip) renderer.pushScissor(state.world.apply(Rect({}, getContentSize())));
    visitContent(renderer, state);
    // Pairs with the push above, so that the clip does not reach nodes drawn later.
    if (m_clip) renderer.popScissor();
}

}  // namespace engine
