/*
 * Turns touches into a pressed look and callbacks, and shares each touch with an enclosing scroll
 * view. onTouchBegan takes the touch, onTouchMoved follows it, and release closes it for both the
 * ended and the cancelled path. A control that swallows touches passes them on to the list by
 * hand. The highlight drives a small zoom that a frame timer eases.
 */
#include "engine/widgets/Control.h"

#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 1.06f, kZoomPerSecond = 1.0f;
constexpr std::string_view kZoomKey = "control.zoom";

}  // namespace

Control::Control() {
    setAnchor(anchor::kCentre);
    m_listener = listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                         .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                         .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                         .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
                         .swallow = true});
}

void Control::activate() {
    // A copy, since the callback may replace itself.
    if (const Callback tapped = m_tapped; tapped && m_enabled) tapped();
}

void Control::setEnabled(bool enabled) {
    if (!enabled && m_highlighted) setHighlighted(false);
    m_enabled = enabled;
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    if (m_zoomOnTouch) timers().everyFrame(kZoomKey, [this](float dt) { easeZoom(dt); });
}

void Control::easeZoom(float dt) {
    const float goal = m_highlighted ? kPressedZoom : 1, reach = kZoomPerSecond * dt;
    // The clamp yields the goal itself once it is within reach, so the equality test below can end
    // the timer. At 60 frames a second a step is about 0.017, and the full 0.06 takes four frames.
    m_zoom = std::clamp(goal, m_zoom - reach, m_zoom + reach);
    if (m_zoom == goal) timers().cancel(kZoomKey);
}

void Control::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible()) return;
    DrawState state = stateUnder(parent);
    if (m_zoom != 1) {
        // Keeps the centre still. For a width of 100 at zoom 1.06 the shift is 50 * -0.06 = -3, so
        // the edges land at -3 and 103.
        const Vec2 shift = centre() * (1 - m_zoom);
        state.world = state.world * Affine{m_zoom, 0, 0, m_zoom, shift.x, shift.y};
    }
    visitContent(renderer, state);
}

bool Control::isReachableAt(Vec2 world) const {
    if (!containsWorldPoint(world)) return false;
    for (const Node* node = getParent(); node; node = node->getParent())
        if (!node->showsChildrenAt(world)) return false;
    return true;
}

ScrollView* Control::enclosingList() const {
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* list = dynamic_cast<ScrollView*>(node)) return list;
    return nullptr;
}

bool Control::onTouchBegan(const Touch& touch) {
    // While one finger holds the control down, a second is refused.
    if (m_highlighted || !takesTouches() || !isReachableAt(touch.location)) return false;
    m_list = enclosingList();
    m_listMoved = false;
    // The list would never hear of a touch that is swallowed here, so it is told.
    if (m_list && m_listener->swallow && !m_list->onTouchBegan(touch)) m_list = nullptr;
    setHighlighted(true);
    if (const Callback touchedDown = m_touchedDown) touchedDown();
    return true;
}

void Control::onTouchMoved(const Touch& touch) {
    if (m_list && m_listener->swallow) m_list->onTouchMoved(touch);
    // Stays set until the next touch begins, so returning to the control after a drag does not
    // press it again.
    m_listMoved = m_listMoved || (m_list && m_list->isDragging());
    const bool pressed = !m_listMoved && takesTouches() && containsWorldPoint(touch.location);
    if (pressed != m_highlighted) setHighlighted(pressed);
}

void Control::onTouchEnded(const Touch& touch) {
    // Clears the highlight and the list before a callback runs, but leaves m_listMoved for the
    // test below.
    release(touch);
    if (m_listMoved || !takesTouches()) return;
    if (containsWorldPoint(touch.location)) {
        activate();
    } else if (const Callback releasedOutside = m_releasedOutside) {
        releasedOutside();
    }
}

void Control::onTouchCancelled(const Touch& touch) { release(touch); }

void Control::release(const Touch& touch) {
    if (m_highlighted) setHighlighted(false);
    ScrollView* list = std::exchange(m_list, nullptr);
    if (!list || !m_listener->swallow) return;
    if (m_listMoved) {
        list->onTouchEnded(touch);
    } else {
        // Cancelled, not ended, or the list would count the control's tap as its own through
        // didTap.
        list->onTouchCancelled(touch);
    }
}

void Control::onExit() {
    if (m_highlighted) setHighlighted(false);
    if (ScrollView* list = std::exchange(m_list, nullptr)) list->dropTouch();
    // Drops what is left of the easing, so the control is drawn at rest if it is shown again.
    m_zoom = 1;
}

}  // namespace engine
