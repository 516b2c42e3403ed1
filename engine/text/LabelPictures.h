// A label's glyphs as they were last rasterised.
#pragma once

#include "engine/text/GlyphCache.h"
#include "engine/text/Label.h"

namespace engine {

struct Label::Pictures {
    float pixelsPerPoint = 0;
    /// The scale that the label had on screen when it was last drawn.
    float lastScale = 0;
    /// By glyph.
    std::vector<GlyphPictures> glyphs;
};

}  // namespace engine
