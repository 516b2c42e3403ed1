// How a run of text looks, and how a block of it is fitted into its box.
#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct Outline {
    Color color{0, 0, 0, 255};
    float width = 0;  // 0 is none
};

struct Shadow {
    Color color{0, 0, 0, 255};
    Vec2 offset{2, -2};
};

struct TextStyle {
    /// A ".ttf" or ".otf" file of the package. Any other name, such as "Helvetica-Bold", is a system font.
    std::string font{};
    float size = 24;
    Color color{255, 255, 255, 255};
    /// Each glyph shades from `color` at its top to this at its bottom.
    std::optional<Color> gradientEnd{};
    Outline outline{};
    std::optional<Shadow> shadow{};
    bool underline = false;
};

struct TextSpan {
    std::string text{};
    TextStyle style{};
};

struct TextBox {
    /// The label's size. A width or height of 0 is unlimited, and follows the text.
    Size size{};
    /// Where lines wrap when the box has no width. The label stays as narrow as its text.
    float maxLineWidth = 0;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float lineHeight = 0;  // 0 is the font's own
    bool wrap = true;
    /// Wrapped lines are made as even as their number allows, so that the last line never holds a word alone.
    bool balanced = false;
    /// Text too large for the box is made smaller until it fits.
    bool shrink = false;
};

}  // namespace engine
