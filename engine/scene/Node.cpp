/*
 * Works out where a node lies and draws its subtree. Setters only mark the transform stale, and
 * toParentTransform rebuilds it when next asked; toWorldTransform multiplies these up through the
 * ancestors on each call. While drawing, visit passes world transform and opacity down instead, so
 * no node has to climb the tree.
 */
#include "engine/scene/Node.h"

#include "engine/render/Renderer.h"
#include "engine/scene/NodeActivity.h"

namespace engine {
namespace {

int liveNodes = 0;

}  // namespace

Node::Node() { ++liveNodes; }

Node::~Node() {
    // A playing action holds its node, so only paused or finished ones can be left here; they are
    // marked done because the scheduler may still share them.
    stopAllActions();
    m_activity.reset();
    // A child held elsewhere outlives this node and must not keep a dangling parent.
    for (const auto& child : m_children) child->m_parent = nullptr;
    if (m_keptAsPicture) Renderer::shared().forgetPicture(this);
    --liveNodes;
}

int Node::liveCount() { return liveNodes; }

void Node::setPosition(Vec2 position) {
    m_position = position;
    m_transformStale = true;
}

void Node::setAnchor(Vec2 anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setPlacedByCorner(bool byCorner) {
    m_placedByCorner = byCorner;
    m_transformStale = true;
}

void Node::setScale(float x, float y) {
    m_scale = {x, y};
    m_transformStale = true;
}

void Node::setRotation(float degreesClockwise) {
    m_rotation = degreesClockwise;
    m_transformStale = true;
}

void Node::setSkew(Vec2 degrees) {
    m_skew = degrees;
    m_transformStale = true;
}

void Node::setContentSize(Size size) {
    m_size = size;
    m_transformStale = true;
}

void Node::setOpacity(int opacity) { m_opacity = std::clamp(opacity, 0, 255); }

const Affine& Node::toParentTransform() const {
    if (!m_transformStale) return m_transform;
    m_transformStale = false;

    Affine t{m_scale.x, 0, 0, m_scale.y};
    if (m_rotation != 0) {
        const float sine = std::sin(radians(m_rotation)), cosine = std::cos(radians(m_rotation));
        t = Affine{cosine, -sine, sine, cosine} * t;
    }
    // The right-hand factor applies first, so a point is skewed, then scaled, then rotated.
    if (m_skew != Vec2{}) t = t * Affine{1, std::tan(radians(m_skew.y)), std::tan(radians(m_skew.x)), 1};

    const Vec2 pivot = m_size.point(m_anchor.x, m_anchor.y);
    // Moves the pivot to its place. With size 100 by 50, a centred anchor, scale 2 and position
    // (200, 100), the pivot (50, 25) scales to (100, 50), so the origin is (100, 50), or (150, 75)
    // when placed by corner.
    const Vec2 origin = m_position + (m_placedByCorner ? pivot : Vec2{}) - t.apply(pivot);
    t.tx = origin.x;
    t.ty = origin.y;
    return m_transform = t;
}

Affine Node::toWorldTransform() const {
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

DrawState Node::stateUnder(const DrawState& parent) const {
    // Under an inherited opacity of 1, a node at 51 draws at 0.2; its children start from 0.2 if
    // it cascades, else from the parent's base.
    const float opacity = parent.inherited * static_cast<float>(m_opacity) / 255;
    return {parent.world * toParentTransform(), opacity, m_cascadeOpacity ? opacity : parent.base, parent.base};
}

void Node::setKeptAsPicture(bool kept) {
    if (m_keptAsPicture && !kept) Renderer::shared().forgetPicture(this);
    m_keptAsPicture = kept;
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!m_visible) return;
    if (!m_keptAsPicture) return visitContent(renderer, stateUnder(parent));
    renderer.beginPicture();
    visitContent(renderer, stateUnder(parent));
    renderer.endPicture(this);
}

void Node::visitContent(Renderer& renderer, const DrawState& state) {
    // Children lie all over the heap and most of a board's are hidden: fetched together, they are waited for once.
    for (const auto& child : m_children) {
        __builtin_prefetch(child.get());
        __builtin_prefetch(&child->m_z);
    }
    std::size_t i = 0;
    // Relies on the list being sorted by z: with -2, 0 and 3, one child is drawn before the node
    // and two after it.
    for (; i < m_children.size() && m_children[i]->m_z < 0; ++i) m_children[i]->visit(renderer, state);
    draw(renderer, state);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, state);
}

}  // namespace engine
