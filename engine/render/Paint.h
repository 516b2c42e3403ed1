// What the renderer draws: quads, and the way they meet what is already on screen.
#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>

namespace engine {

// Source and destination factors. Pictures have premultiplied alpha.
enum class Blend : uint8_t {
    Normal,    // one, one minus source alpha
    Additive,  // one, one
    Multiply,  // destination colour, one minus source alpha
    Screen,    // one, one minus source colour
    Replace,   // one, zero
    Masked,    // destination alpha, zero
};

struct Paint {
    Blend blend = Blend::Normal;
    bool grey = false;
};

struct Vertex {
    Vec2 position{};
    Vec2 uv{};  // (0, 0) is the picture's top-left corner, (1, 1) its bottom-right
    Color color{255, 255, 255, 255};
};

// Corners in order round the edge. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

// Part of a picture, as the coordinates of its edges. Swapping two edges mirrors it.
struct UvRect {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

// Bottom-left, bottom-right, top-right, top-left.
Quad makeQuad(const Affine& transform, const Rect& area, Color color, const UvRect& uv = {});

// The colour with its alpha multiplied by an opacity of 0 to 1.
Color faded(Color color, float opacity);
// Channel by channel, alpha included.
Color tinted(Color color, Color tint);

}  // namespace engine
