// Points, sizes, rectangles, colours and transforms. The origin is bottom-left and y points up.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

namespace engine {

/// Any arithmetic type, so that layout code may mix ints, floats and doubles inside braces.
template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

constexpr float kPi = 3.14159265358979f;
constexpr float radians(float degrees) { return degrees * kPi / 180; }
constexpr float degrees(float radians) { return radians * 180 / kPi; }

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    // hypot keeps the squares from overflowing or vanishing for very large or small components.
    float length() const { return std::hypot(x, y); }
    float distanceTo(Vec2 other) const { return (*this - other).length(); }
    // A zero vector is returned as it is, which avoids a division by zero.
    Vec2 normalized() const { return length() > 0 ? *this / length() : *this; }
};

// `t` is not clamped, so values outside 0 to 1 go past the ends: mix(10, 20, 1.5) is 10 * -0.5 +
// 20 * 1.5 = 25.
constexpr float mix(float from, float to, float t) { return from * (1 - t) + to * t; }
constexpr Vec2 mix(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

namespace anchor {
// Shares of a width and a height, counted from the bottom-left corner, so a top anchor has y = 1.
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    // Nothing stops at zero: subtracting a larger size gives a negative width or height.
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    // Turns shares into a distance from the bottom-left: for a 200 by 100 size, point(1, 0.5) is
    // (200, 50).
    constexpr Vec2 point(float xShare, float yShare) const { return {width * xShare, height * yShare}; }
    constexpr Vec2 centre() const { return point(0.5f, 0.5f); }
};

struct Rect {
    // `x` and `y` are the bottom-left corner. `contains` relies on width and height not being
    // negative: with a negative one, no point is inside.
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect(Vec2{x, y}, Size{width, height}) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    /// The edges belong to the rectangle.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Two rectangles meet when their ranges overlap on both axes. Shared edges count: {0, 0, 10,
    // 10} and {10, 0, 5, 5} intersect, because 10 <= 10.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    // Components must be 0 to 255. The conversion to eight bits wraps instead of clamping, so 300
    // would become 300 - 256 = 44.
    constexpr Color(int r, int g, int b, int a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr bool operator==(const Color&) const = default;

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
};

constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kTransparent{0, 0, 0, 0};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    // The defaults are the identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const Affine&) const = default;
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        // The inner translation goes through the outer matrix before the outer translation is
        // added, so order matters. With a scale of 2 and tx = 5 outside and tx = 3 inside, the
        // result is 2 * 3 + 5 = 11; the other way round it is 5 + 3 = 8.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A flattened transform has no inverse: every point then maps far outside any node.
    Affine inverse() const;
};

}  // namespace engine
