#include "engine/text/GlyphCache.h"

#include "engine/core/RecentCache.h"
#include "engine/core/Worker.h"
#include "engine/text/Fonts.h"

#include <atomic>
#include <cmath>
#include <deque>
#include <set>

namespace engine {
namespace {

// Of pixels, which is what the pictures hold. The glyphs of a few screens fit, and those of labels that came and went,
// such as growing or shrinking ones, go first.
constexpr size_t kCachedGlyphBytes = size_t{3} << 20;
// What a picture holds besides its pixels.
constexpr size_t kGlyphOverhead = 256;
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

void traceGlyph(cairo_t* canvas, const cairo_font_options_t* options, const Key& key, double x, double y) {
    cairo_set_font_options(canvas, options);
    cairo_set_font_face(canvas, key.face);
    cairo_set_font_size(canvas, key.size);
    const cairo_glyph_t glyph{key.id, x + key.shift, y};
    cairo_glyph_path(canvas, &glyph, 1);
}

// One picture of a glyph. Its memory is taken on the engine thread, which keeps it, and painted on any.
struct Sheet {
    Sheet(int left, int top, int right, int bottom)
        : left(left),
          top(top),
          coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, right - left, bottom - top)),
          image(right - left, bottom - top) {}

    // The picture is white, and as opaque as the glyph covers each pixel.
    void whiten() {
        cairo_surface_flush(coverage.get());
        const uint8_t* row = cairo_image_surface_get_data(coverage.get());
        for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(coverage.get())) {
            for (int x = 0; x < image.width(); ++x) image.at(x, y) = {row[x], row[x], row[x], row[x]};
        }
    }

    // In pixels from the glyph's origin.
    GlyphPicture picture() {
        auto texture = std::make_shared<Texture>(std::move(image));
        return {texture,
                {{static_cast<float>(left), static_cast<float>(-top) - texture->size().height}, texture->size()}};
    }

    int left, top;  // in pixels from the glyph's origin, downwards
    Surface coverage;
    Image image;
};

// A glyph's face, and with an outline width in the key its outline too.
struct Painting {
    Sheet face;
    std::optional<Sheet> outline;
};

struct Ink {
    double left, top, right, bottom;  // in pixels from the glyph's origin, downwards
};

Sheet sheetAround(const Ink& ink, double margin) {
    return {static_cast<int>(std::floor(ink.left - margin)), static_cast<int>(std::floor(ink.top - margin)),
            static_cast<int>(std::ceil(ink.right + margin)), static_cast<int>(std::ceil(ink.bottom + margin))};
}

Painting sheetsFor(const Key& key, const Ink& ink) {
    Painting painting{sheetAround(ink, 1), std::nullopt};
    if (key.outline > 0) painting.outline.emplace(sheetAround(ink, key.outline + 1));
    return painting;
}

// Measured on the engine thread, where the glyph's font is found and its outline read; painted on any. Should the
// thread that took it be slow, the engine thread paints it again on sheets of its own, and the first to finish is kept.
struct Job {
    Job(const Key& key, const Ink& ink) : key(key), ink(ink), painting(sheetsFor(key, ink)) {}

    const Key key;
    const Ink ink;
    Painting painting;
    std::optional<Painting> again;
    std::atomic<Painting*> finished = nullptr;
};

// Nothing for a blank, on a canvas of the caller's that is used for nothing else.
std::optional<Ink> measure(cairo_t* probe, const cairo_font_options_t* options, const Key& key) {
    cairo_new_path(probe);
    traceGlyph(probe, options, key, 0, 0);
    Ink ink{};
    cairo_path_extents(probe, &ink.left, &ink.top, &ink.right, &ink.bottom);
    if (ink.right <= ink.left || ink.bottom <= ink.top) return std::nullopt;
    return ink;
}

// The outline is the face and a stroke along its edge, which are drawn on the outline's sheet. The face lies on whole
// pixels of it, so its pixels are copied, being the same.
void paint(const cairo_font_options_t* options, const Key& key, Painting& painting) {
    Sheet& face = painting.face;
    const Canvas faceCanvas(cairo_create(face.coverage.get()));
    traceGlyph(faceCanvas.get(), options, key, -face.left, -face.top);
    cairo_fill(faceCanvas.get());
    face.whiten();
    if (!painting.outline) return;

    Sheet& outline = *painting.outline;
    const Canvas canvas(cairo_create(outline.coverage.get()));
    traceGlyph(canvas.get(), options, key, -outline.left, -outline.top);
    cairo_set_source_surface(canvas.get(), face.coverage.get(), face.left - outline.left, face.top - outline.top);
    cairo_paint(canvas.get());
    cairo_set_source_rgb(canvas.get(), 0, 0, 0);
    cairo_set_line_width(canvas.get(), 2 * key.outline);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(canvas.get());
    outline.whiten();
}

RecentCache<Key, GlyphPicture>& cachedGlyphs() {
    static RecentCache<Key, GlyphPicture> cache(kCachedGlyphBytes);
    return cache;
}

void keep(const Key& key, Sheet& sheet) {
    const size_t bytes = sheet.image.byteCount() + kGlyphOverhead;
    cachedGlyphs().add(key, sheet.picture(), bytes);
}

}  // namespace

std::vector<GlyphPictures> rasterise(std::span<const TextLayout::Glyph> glyphs, float pixelsPerPoint,
                                     const std::function<float(const TextLayout::Glyph&)>& outlineWidth) {
    auto& cache = cachedGlyphs();

    struct Placed {
        Key face, outline;
        Vec2 origin;  // in whole pixels
    };
    std::vector<std::optional<Placed>> placed;  // none for a glyph too small to see
    std::set<Key> unpainted;                    // by the outline's key where there is one
    for (const TextLayout::Glyph& glyph : glyphs) {
        const float size = stepped(glyph.fontSize * pixelsPerPoint);
        if (size < 1) {
            placed.emplace_back();
            continue;
        }
        const float exactX = glyph.origin.x * pixelsPerPoint;
        const float x = size > kLargestFinelyPlacedSize ? std::round(exactX) : stepped(exactX);
        const Key face{glyph.face, glyph.id, size, 0, x - std::floor(x)};
        Key outline = face;
        outline.outline = stepped(outlineWidth(glyph) * pixelsPerPoint);
        placed.push_back(Placed{face, outline, {std::floor(x), std::round(glyph.origin.y * pixelsPerPoint)}});
        if (outline.outline > 0 ? !cache.contains(outline) || !cache.contains(face) : !cache.contains(face)) {
            unpainted.insert(outline);
        }
    }

    const cairo_font_options_t* options = pango_cairo_context_get_font_options(Fonts::shared().context());
    const Surface probeSurface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const Canvas probe(cairo_create(probeSurface.get()));
    // Shared with the threads that paint, which may still be at a job when this returns.
    const auto jobs = std::make_shared<std::deque<Job>>();
    for (const Key& key : unpainted) {
        if (const std::optional<Ink> ink = measure(probe.get(), options, key)) {
            jobs->emplace_back(key, *ink);
        } else {
            Key face = key;
            face.outline = 0;
            cache.add(face, {}, kGlyphOverhead);
            cache.add(key, {}, kGlyphOverhead);
        }
    }
    runTogether(jobs->size(), [jobs, options](size_t piece, bool again) {
        Job& job = (*jobs)[piece];
        Painting& painting = again ? job.again.emplace(sheetsFor(job.key, job.ink)) : job.painting;
        paint(options, job.key, painting);
        Painting* none = nullptr;
        job.finished.compare_exchange_strong(none, &painting, std::memory_order_acq_rel);
    });

    for (Job& job : *jobs) {
        Painting& painting = *job.finished.load(std::memory_order_acquire);
        Key face = job.key;
        face.outline = 0;
        keep(face, painting.face);
        if (job.key.outline > 0) keep(job.key, *painting.outline);
    }

    std::vector<GlyphPictures> pictures;
    pictures.reserve(glyphs.size());
    const auto inPoints = [&](const GlyphPicture& picture, Vec2 origin) {
        const Rect& pixels = picture.area;
        return GlyphPicture{picture.texture,
                            {{(origin.x + pixels.x) / pixelsPerPoint, (origin.y + pixels.y) / pixelsPerPoint},
                             {pixels.width / pixelsPerPoint, pixels.height / pixelsPerPoint}}};
    };
    for (const std::optional<Placed>& glyph : placed) {
        GlyphPictures& both = pictures.emplace_back();
        if (!glyph) continue;
        both.face = inPoints(*cache.find(glyph->face), glyph->origin);
        if (glyph->outline.outline > 0) both.outline = inPoints(*cache.find(glyph->outline), glyph->origin);
    }
    // The pictures handed out stay alive with their labels, whether or not the cache keeps them.
    cache.trim();
    return pictures;
}

}  // namespace engine
