/*
 * Builds quads from rectangles and works out colours in eight-bit channels, rounding to the
 * nearest value.
 */
#include "engine/render/Paint.h"

#include <algorithm>

namespace engine {

Quad makeQuad(const Affine& transform, const Rect& area, Color color, const UvRect& uv) {
    return {{{transform.apply(Vec2{area.x, area.y}), {uv.left, uv.bottom}, color},
             {transform.apply(Vec2{area.right(), area.y}), {uv.right, uv.bottom}, color},
             {transform.apply(Vec2{area.right(), area.top()}), {uv.right, uv.top}, color},
             {transform.apply(Vec2{area.x, area.top()}), {uv.left, uv.top}, color}}};
}

Color faded(Color color, float opacity) {
    // The cast cuts off fractions, hence the half: 255 at opacity 0.5 gives 128.
    color.a = static_cast<uint8_t>(color.a * std::clamp(opacity, 0.0f, 1.0f) + 0.5f);
    return color;
}

Color tinted(Color color, Color tint) {
    // Adding 127 rounds the division: 200 by 200 gives 157, not 156.
    const auto product = [](int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {product(color.r, tint.r), product(color.g, tint.g), product(color.b, tint.b), product(color.a, tint.a)};
}

}  // namespace engine
