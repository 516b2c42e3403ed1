/*
 * Computes the numbers a pose is made of: a local placement becomes a matrix, and a timeline is
 * sampled by blending the two keys around a time, along a curve where the key has one.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

float cubic(float control1, float control2, float t) {
    const float u = 1 - t;
    return 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t;
}

/// The height of the curve (0,0), (x1,y1), (x2,y2), (1,1) at `x`.
float bezierAt(const SkeletonData::Values& controls, float x) {
    // Fourteen halvings narrow the parameter to 1/16384. They rely on the curve's x rising with
    // it, as it does for x controls from 0 to 1.
    float low = 0, high = 1;
    for (int i = 0; i < 14; ++i) {
        const float middle = (low + high) / 2;
        (cubic(controls[0], controls[2], middle) < x ? low : high) = middle;
    }
    return cubic(controls[1], controls[3], (low + high) / 2);
}

}  // namespace

Affine SkeletonData::Place::transform() const {
    const float sine = std::sin(radians(rotation)), cosine = std::cos(radians(rotation));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

std::optional<SkeletonData::Values> SkeletonData::Timeline::sample(float time) const {
    // The first key later than `time`. Of several keys at one time the last wins, and the span
    // divided by below is always above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return std::nullopt;
    const Key& key = *std::prev(next);
    if (next == keys.end() || key.curve == Key::Curve::Stepped || kind == Kind::Picture) return key.values;

    float t = (time - key.time) / (next->time - key.time);
    if (key.curve == Key::Curve::Bezier && t > 0) t = bezierAt(key.controls, t);
    Values values;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = mix(key.values[i], next->values[i], t);
    return values;
}

int SkeletonData::findSlot(const std::string& name) const { return indexOf(slots, name); }

}  // namespace engine
