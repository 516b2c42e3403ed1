// Text shaped, broken into lines and fitted into its box. Layouts are cached and hold no pixels.
#pragma once

#include "engine/text/TextStyle.h"

#include <cstdint>
#include <memory>
#include <vector>

struct _cairo_font_face;

namespace engine {

// Lengths are in points, from the block's bottom-left corner.
struct TextLayout {
    struct Glyph {
        _cairo_font_face* face;
        uint32_t id;
        float fontSize;
        Vec2 origin;  // on the baseline
        int letter;   // the first code point that it stands for
        int span;
    };

    /// A stretch of one span on one line.
    struct Run {
        Rect underline;
        int span;
    };

    Size size;
    int lineCount = 0;
    float shrinkScale = 1;
    /// False when the lines, even shrunk, are wider or taller than the box.
    bool fits = true;
    std::vector<Glyph> glyphs;
    std::vector<Run> runs;
    std::vector<Rect> letters;  // by code point

    static std::shared_ptr<const TextLayout> of(const std::vector<TextSpan>& spans, const TextBox& box);
    /// For text laid out from now on. Japanese and the two kinds of Chinese draw the same characters differently.
    static void setLanguage(const std::string& tag);
};

}  // namespace engine
