// Glyphs as white pictures, rasterised at the size that they have on screen.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

#include <functional>
#include <span>

namespace engine {

struct GlyphPicture {
    TexturePtr texture;  // null for a blank
    Rect area;           // in points, placed in the layout
};

struct GlyphPictures {
    GlyphPicture face;
    /// The face grown by the outline's width on every side; none without an outline.
    GlyphPicture outline;
};

/// By glyph, at so many pixels to a point. Those that were not rasterised before are rasterised together, on several
/// threads.
std::vector<GlyphPictures> rasterise(std::span<const TextLayout::Glyph> glyphs, float pixelsPerPoint,
                                     const std::function<float(const TextLayout::Glyph&)>& outlineWidth);

}  // namespace engine
