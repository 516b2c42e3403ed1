/*
 * Records where the node has been as a queue of ageing joints, and draws a strip of quads between
 * them. Updating drops joints that have faded and adds one once the node has moved far enough;
 * drawing only reads the queue.
 */
#include "engine/effects/MotionStreak.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

bool MotionStreak::init(const std::string& file, const StreakStyle& style) {
    m_texture = TextureCache::get(file);
    m_style = style;
    setColor(style.color);
    scheduleUpdate();
    return true;
}

void MotionStreak::update(float dt) {
    // All joints age alike and new ones join at the back, so the oldest is at the front and the
    // next loop can stop at the first young one.
    for (Joint& joint : m_joints) joint.age += dt;
    while (!m_joints.empty() && m_joints.front().age >= m_style.fadeSeconds) m_joints.pop_front();
    if (m_joints.empty() || m_joints.back().position.distanceTo(getPosition()) > m_style.minSegment) {
        m_joints.push_back({getPosition()});
    }
}

NodeInfo MotionStreak::describe() { return {.picture = m_texture ? m_texture->path() : ""}; }

void MotionStreak::draw(Renderer& renderer, const DrawState& state) {
    if (!m_texture || m_joints.size() < 2) return;

    // The joints are in the parent's space, so the node's own transform is taken off again.
    const Affine parentToWorld = state.world * toParentTransform().inverse();
    const size_t last = m_joints.size() - 1;
    const auto edges = [&](size_t i) {
        // The direction runs from the joint before to the joint after; at either end the joint
        // stands in for its missing neighbour.
        const Vec2 along =
            (m_joints[std::min(i + 1, last)].position - m_joints[i > 0 ? i - 1 : 0].position).normalized();
        const Vec2 across = Vec2(-along.y, along.x) * (m_style.width / 2);
        const float v = static_cast<float>(i) / last;
        const Color color =
            faded(getColor().withAlpha(255), state.opacity * (1 - m_joints[i].age / m_style.fadeSeconds));
        return std::pair{Vertex{parentToWorld.apply(m_joints[i].position + across), {0, v}, color},
                         Vertex{parentToWorld.apply(m_joints[i].position - across), {1, v}, color}};
    };
    for (size_t i = 0; i < last; ++i) {
        const auto [left, right] = edges(i);
        const auto [nextLeft, nextRight] = edges(i + 1);
        renderer.drawQuad(*m_texture, {left, right, nextRight, nextLeft}, {m_style.blend});
    }
}

}  // namespace engine
