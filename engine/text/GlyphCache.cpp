#include "engine/text/GlyphCache.h"

#include "engine/text/Fonts.h"

#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr size_t kMaxCachedGlyphs = 4096;
// Sizes and positions are kept to a quarter of a pixel, so that near twins share a picture.
constexpr float kStepsPerPixel = 4;
// Above this size, letters on whole pixels look evenly spaced.
constexpr float kLargestFinelyPlacedSize = 40;

struct Key {
    cairo_font_face_t* face;
    uint32_t id;
    float size;
    float outline;
    float shift;

    auto operator<=>(const Key&) const = default;
};

using Surface = std::unique_ptr<cairo_surface_t, ReleasedBy<cairo_surface_destroy>>;
using Canvas = std::unique_ptr<cairo_t, ReleasedBy<cairo_destroy>>;

float stepped(float pixels) { return std::round(pixels * kStepsPerPixel) / kStepsPerPixel; }

Canvas traceGlyph(cairo_surface_t* surface, const Key& key, double x, double y) {
    Canvas canvas(cairo_create(surface));
    cairo_set_font_options(canvas.get(), pango_cairo_context_get_font_options(Fonts::shared().context()));
    cairo_set_font_face(canvas.get(), key.face);
    cairo_set_font_size(canvas.get(), key.size);
    const cairo_glyph_t glyph{key.id, x + key.shift, y};
    cairo_glyph_path(canvas.get(), &glyph, 1);
    return canvas;
}

Image whiteImage(cairo_surface_t* coverage) {
    cairo_surface_flush(coverage);
    Image image(cairo_image_surface_get_width(coverage), cairo_image_surface_get_height(coverage));
    const uint8_t* row = cairo_image_surface_get_data(coverage);
    for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(coverage)) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = {row[x], row[x], row[x], row[x]};
    }
    return image;
}

// The area is in pixels from the glyph's origin.
GlyphPicture paint(const Key& key) {
    const Surface probe(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(traceGlyph(probe.get(), key, 0, 0).get(), &x1, &y1, &x2, &y2);
    if (x2 <= x1 || y2 <= y1) return {};

    const double margin = key.outline + 1;
    const double left = std::floor(x1 - margin);
    const double top = std::floor(y1 - margin);
    const double bottom = std::ceil(y2 + margin);
    const Surface coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(std::ceil(x2 + margin) - left),
                                                      static_cast<int>(bottom - top)));
    const Canvas canvas = traceGlyph(coverage.get(), key, -left, -top);
    cairo_fill_preserve(canvas.get());
    if (key.outline > 0) {
        cairo_set_line_width(canvas.get(), 2 * key.outline);
        cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(canvas.get());
    }
    auto texture = std::make_shared<Texture>(whiteImage(coverage.get()));
    return {texture, {{static_cast<float>(left), static_cast<float>(-bottom)}, texture->size()}};
}

const GlyphPicture& cached(const Key& key) {
    static std::map<Key, GlyphPicture> cache;
    if (const auto known = cache.find(key); known != cache.end()) return known->second;
    if (cache.size() >= kMaxCachedGlyphs) cache.clear();
    return cache[key] = paint(key);
}

}  // namespace

GlyphPicture rasterise(const TextLayout::Glyph& glyph, float pixelsPerPoint, float outlineWidth) {
    const float size = stepped(glyph.fontSize * pixelsPerPoint);
    if (size < 1) return {};

    const float exactX = glyph.origin.x * pixelsPerPoint;
    const float x = size > kLargestFinelyPlacedSize ? std::round(exactX) : stepped(exactX);
    const float y = std::round(glyph.origin.y * pixelsPerPoint);
    const auto& [texture, pixels] =
        cached({glyph.face, glyph.id, size, stepped(outlineWidth * pixelsPerPoint), x - std::floor(x)});
    return {texture,
            {{(std::floor(x) + pixels.x) / pixelsPerPoint, (y + pixels.y) / pixelsPerPoint},
             {pixels.width / pixelsPerPoint, pixels.height / pixelsPerPoint}}};
}

}  // namespace engine
