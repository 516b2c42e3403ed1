/*
 * Turns shapes into quads in the node's own space, which pile up until cleared and are transformed
 * and tinted afresh at each draw.
 */
#include "engine/render/ShapeNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

void ShapeNode::fillPolygon(const std::vector<Vec2>& points, Color color) {
    // The polygon becomes a fan around point 0, two triangles to a quad. The clamped index repeats
    // the last point when the count is odd: five points give 0-1-2-3 and 0-3-4-4.
    const auto corner = [&](size_t i) { return Vertex{points[std::min(i, points.size() - 1)], {}, color}; };
    for (size_t i = 1; i + 1 < points.size(); i += 2) {
        m_quads.push_back({corner(0), corner(i), corner(i + 1), corner(i + 2)});
    }
}

void ShapeNode::fillRect(const Rect& rect, Color color) { m_quads.push_back(makeQuad({}, rect, color)); }

void ShapeNode::fillCircle(Vec2 middle, float radius, Color color) {
    constexpr int kSides = 64;
    std::vector<Vec2> points;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 2 * kPi * i / kSides;
        points.push_back(middle + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    fillPolygon(points, color);
}

void ShapeNode::drawLine(Vec2 from, Vec2 to, float thickness, Color color) {
    const Vec2 along = (to - from).normalized() * (thickness / 2);
    // A quarter turn of half the thickness: from (0,0) to (10,0) at thickness 4 gives (0,2).
    const Vec2 across{-along.y, along.x};
    fillPolygon({from - across, to - across, to + across, from + across}, color);
}

void ShapeNode::draw(Renderer& renderer, const DrawState& state) {
    const Color tint = faded(getColor().withAlpha(255), state.opacity);
    // Copied, so that the stored corners stay untransformed.
    for (Quad quad : m_quads) {
        for (Vertex& corner : quad) corner = {state.world.apply(corner.position), {}, tinted(corner.color, tint)};
        renderer.fillQuad(quad);
    }
}

}  // namespace engine
