// Glyphs as white pictures, rasterised at the size that they have on screen.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct GlyphPicture {
    TexturePtr texture;  // null for a blank
    Rect area;           // in points, placed in the layout
};

// With an outline width, the glyph grown by that much on every side.
GlyphPicture rasterise(const TextLayout::Glyph& glyph, float pixelsPerPoint, float outlineWidth);

}  // namespace engine
