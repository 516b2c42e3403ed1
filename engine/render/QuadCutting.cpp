#include "engine/render/QuadCutting.h"

#include <algorithm>

namespace engine {
namespace {

// From one rectangle's coordinates to another's; each is given by two opposite corners.
Vec2 mapped(Vec2 point, const Box& from, const Box& to) {
    return {to.low.x + (point.x - from.low.x) / (from.high.x - from.low.x) * (to.high.x - to.low.x),
            to.low.y + (point.y - from.low.y) / (from.high.y - from.low.y) * (to.high.y - to.low.y)};
}

bool isRectangle(const Quad& quad, Vec2 Vertex::*member) {
    const Vec2 first = quad[0].*member, opposite = quad[2].*member;
    return first.x != opposite.x && first.y != opposite.y && quad[1].*member == Vec2{opposite.x, first.y} &&
           quad[3].*member == Vec2{first.x, opposite.y};
}

}  // namespace

float Box::area() const { return std::max(0.0f, high.x - low.x) * std::max(0.0f, high.y - low.y); }

Box Box::within(const Box& other) const {
    return {{std::max(low.x, other.low.x), std::max(low.y, other.low.y)},
            {std::min(high.x, other.high.x), std::min(high.y, other.high.y)}};
}

bool isUpright(const Quad& quad) {
    return isRectangle(quad, &Vertex::position) && isRectangle(quad, &Vertex::uv) && boundsOf(quad).area() > 0 &&
           std::ranges::all_of(quad, [&](const Vertex& corner) { return corner.color == quad[0].color; });
}

Box boundsOf(const Quad& quad) { return {quad[0].position, quad[2].position}; }

Box placeOf(const Quad& quad, const Box& picturePart) {
    const Box shown{quad[0].uv, quad[2].uv}, bounds = boundsOf(quad);
    const Vec2 a = mapped(picturePart.low, shown, bounds), b = mapped(picturePart.high, shown, bounds);
    return bounds.within({{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
}

Quad partInside(const Quad& quad, const Box& box) {
    const auto corner = [&](float x, float y) {
        return Vertex{{x, y}, mapped({x, y}, boundsOf(quad), {quad[0].uv, quad[2].uv}), quad[0].color};
    };
    const auto [low, high] = box.within(boundsOf(quad));
    return {corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)};
}

std::vector<Quad> partsOutside(const Quad& quad, const Box& box) {
    const Box all = boundsOf(quad), hole = box.within(all);
    if (hole.area() == 0) return {quad};

    std::vector<Quad> parts;
    for (const Box& strip : {Box{all.low, {all.high.x, hole.low.y}}, Box{{all.low.x, hole.high.y}, all.high},
                             Box{{all.low.x, hole.low.y}, {hole.low.x, hole.high.y}},
                             Box{{hole.high.x, hole.low.y}, {all.high.x, hole.high.y}}}) {
        if (strip.area() > 0) parts.push_back(partInside(quad, strip));
    }
    return parts;
}

}  // namespace engine
