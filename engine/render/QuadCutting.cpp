#include "engine/render/QuadCutting.h"

#include <algorithm>
#include <utility>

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

std::vector<Quad> partsOutside(const Quad& quad, std::span<const Box> boxes, float twiceDrawn) {
    const Box all = boundsOf(quad);
    std::vector<Box> holes;
    std::vector<float> edges{all.low.y, all.high.y};
    for (const Box& box : boxes) {
        if (const Box hole = box.within(all); hole.area() > 0) {
            holes.push_back(hole);
            edges.insert(edges.end(), {hole.low.y, hole.high.y});
        }
    }
    if (holes.empty()) return {quad};
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Each band between two edges is cut where holes cross all of it. A part grows into the next band where that
    // leaves the same gap. It may also grow through a band where the gap is wider, drawing some of it twice, as
    // long as it meets the same gap again beyond: so the narrow gaps of a grid of holes are a few long parts.
    struct Growing {
        Box part;
        float twice = 0;  // the area of a wider gap that it has grown into since it last met its own
    };
    std::vector<Quad> parts;
    std::vector<Growing> growing, grown;
    std::vector<Box> band;
    std::vector<bool> met;
    std::vector<std::pair<float, float>> crossing;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const float bottom = edges[i], top = edges[i + 1];
        crossing.clear();
        for (const Box& hole : holes) {
            if (hole.low.y <= bottom && hole.high.y >= top) crossing.emplace_back(hole.low.x, hole.high.x);
        }
        std::ranges::sort(crossing);
        band.clear();
        float x = all.low.x;
        for (const auto& [from, to] : crossing) {
            if (from > x) band.push_back({{x, bottom}, {from, top}});
            x = std::max(x, to);
        }
        if (x < all.high.x) band.push_back({{x, bottom}, {all.high.x, top}});

        met.assign(band.size(), false);
        grown.clear();
        for (Growing& part : growing) {
            const Box& own = part.part;
            const auto gap = std::ranges::find_if(band, [&](const Box& g) { return g.high.x >= own.high.x; });
            if (gap != band.end() && gap->low.x <= own.low.x) {
                if (gap->low.x == own.low.x && gap->high.x == own.high.x) {
                    met[gap - band.begin()] = true;
                    grown.push_back({{own.low, {own.high.x, top}}});
                    continue;
                }
                if (const float twice = part.twice + (own.high.x - own.low.x) * (top - bottom); twice <= twiceDrawn) {
                    grown.push_back({own, twice});
                    continue;
                }
            }
            parts.push_back(partInside(quad, own));
        }
        for (size_t gap = 0; gap < band.size(); ++gap) {
            if (!met[gap]) grown.push_back({band[gap]});
        }
        std::swap(growing, grown);
    }
    for (const Growing& part : growing) parts.push_back(partInside(quad, part.part));
    return parts;
}

}  // namespace engine
