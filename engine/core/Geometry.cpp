/*
 * Computes the bounding box of a transformed rectangle and the inverse of a transform.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Affine::apply(const Rect& rect) const {
    // Under rotation any corner may be the outermost, so all four are mapped.
    const Vec2 p = apply(rect.origin()), q = apply(Vec2{rect.right(), rect.y});
    const Vec2 r = apply(Vec2{rect.x, rect.top()}), s = apply(Vec2{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e6f;
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
    // Scale 2 with tx = 6 inverts to scale 0.5 with tx = -3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
