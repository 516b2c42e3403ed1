#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/text/LabelPictures.h"

namespace engine {
namespace {

constexpr float kMaxPixelsPerPoint = 4;

// Each is drawn for all glyphs before the next, so that no outline covers a neighbour's face.
enum class Coat { Shadow, Outline, Face };

// A label is rasterised exactly at the scale it is drawn at, and again only once it rests at another. While it grows or
// shrinks it keeps its pictures as long as they are no more than a tenth smaller than it and no more than a step
// larger; past that it moves to the next of a few sizes. So a dialog that pops in from a little larger is rasterised
// when it opens and when it rests, and one that grows by a tenth as it fades out is not rasterised again.
float rasterScale(float scale, float lastScale, float rasterised) {
    const float exact = std::min(scale, kMaxPixelsPerPoint);
    const bool resting = lastScale == 0 || std::abs(scale - lastScale) < 1e-4f;
    if (resting) return exact;
    constexpr float kStep = 1.41421356f, kMostEnlarged = 1.1f * (1 + 1e-4f);
    if (rasterised > 0 && rasterised * kMostEnlarged >= exact && rasterised <= scale * kStep) return rasterised;
    return std::min(std::exp2(std::ceil(2 * std::log2(scale)) / 2), kMaxPixelsPerPoint);
}

// Upright text is sharpest with its origin on a pixel.
Affine snappedToPixels(Affine world, float pixelsPerPoint) {
    if (world.b != 0 || world.c != 0) return world;
    world.tx = std::round(world.tx * pixelsPerPoint) / pixelsPerPoint;
    world.ty = std::round(world.ty * pixelsPerPoint) / pixelsPerPoint;
    return world;
}

Affine translation(Vec2 offset) { return {.tx = offset.x, .ty = offset.y}; }

struct GlyphLook {
    const TextStyle& style;
    Affine transform;
    Color tint;
    Color faceTint = kWhite;
};

void drawCoat(Renderer& renderer, Coat coat, const GlyphLook& look, const GlyphPicture& fill,
              const GlyphPicture& outline) {
    const TextStyle& style = look.style;
    if (coat == Coat::Shadow && style.shadow) {
        const GlyphPicture& shape = outline.texture ? outline : fill;
        const Affine shifted = look.transform * translation(style.shadow->offset);
        renderer.drawQuad(*shape.texture, makeQuad(shifted, shape.area, tinted(style.shadow->color, look.tint)));
    } else if (coat == Coat::Outline && outline.texture) {
        renderer.drawQuad(*outline.texture,
                          makeQuad(look.transform, outline.area, tinted(style.outline.color, look.tint)));
    } else if (coat == Coat::Face) {
        const Color tint = tinted(look.tint, look.faceTint);
        Quad quad = makeQuad(look.transform, fill.area, tinted(style.color, tint));
        if (style.gradientEnd) quad[0].color = quad[1].color = tinted(*style.gradientEnd, tint);
        renderer.drawQuad(*fill.texture, quad);
    }
}

}  // namespace

void Label::draw(Renderer& renderer, const DrawState& state) {
    const float scale = renderer.pixelsPerPoint() *
                        std::max(std::hypot(state.world.a, state.world.b), std::hypot(state.world.c, state.world.d));
    if (!renderer.hasContext() || state.opacity <= 0 || !(scale > 0)) return;

    if (!m_pictures) m_pictures = std::make_unique<Pictures>();
    Pictures& pictures = *m_pictures;
    const float pixelsPerPoint = rasterScale(scale, std::exchange(pictures.lastScale, scale), pictures.pixelsPerPoint);
    if (std::exchange(pictures.pixelsPerPoint, pixelsPerPoint) != pixelsPerPoint) {
        pictures.glyphs = rasterise(m_layout->glyphs, pixelsPerPoint, [&](const TextLayout::Glyph& glyph) {
            return m_spans[glyph.span].style.outline.width;
        });
    }

    const Affine world =
        pixelsPerPoint == scale ? snappedToPixels(state.world, renderer.pixelsPerPoint()) : state.world;
    const Color tint = faded(getColor().withAlpha(255), state.opacity);
    for (const Coat coat : {Coat::Shadow, Coat::Outline, Coat::Face}) {
        for (size_t i = 0; i < m_layout->glyphs.size(); ++i) {
            const TextLayout::Glyph& glyph = m_layout->glyphs[i];
            GlyphLook look{m_spans[glyph.span].style, world, tint};
            if (const Node* letter = m_letters.empty() ? nullptr : m_letters[glyph.letter].get()) {
                if (!letter->isVisible()) continue;
                look.transform =
                    world * letter->toParentTransform() * translation(-m_layout->letters[glyph.letter].origin());
                look.tint = faded(tint, letter->getOpacity() / 255.0f);
                look.faceTint = letter->getColor().withAlpha(255);
            }
            const auto& [face, outline] = pictures.glyphs[i];
            if (face.texture) drawCoat(renderer, coat, look, face, outline);
        }
    }

    for (auto [underline, span] : m_layout->runs) {
        underline.height = std::max(underline.height, 1 / scale);
        const TextStyle& style = m_spans[span].style;
        if (style.underline) renderer.fillQuad(makeQuad(world, underline, tinted(style.color, tint)));
    }
}

}  // namespace engine
