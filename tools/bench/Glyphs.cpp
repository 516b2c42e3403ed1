// What it costs to rasterise a dialog's text at a size that it has not been drawn at before.
#include "engine/text/GlyphCache.h"
#include "tools/bench/Bench.h"

namespace {

void rasteriseNewSize(benchmark::State& state, float outline) {
    const auto layout =
        TextLayout::of({{"How to Play Feedback Themes", {.font = "fonts/PoetsenOne.ttf", .size = 1}}}, {});
    // Each round is a size between 32 and 96 pixels that neither the glyph cache nor the fonts still hold.
    int round = 0;
    std::vector<TextLayout::Glyph> glyphs = layout->glyphs;
    for (auto _ : state) {
        const float size = 32 + static_cast<float>(round++ % 257) / 4;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            glyphs[i].fontSize = size;
            glyphs[i].origin = layout->glyphs[i].origin * size;
        }
        benchmark::DoNotOptimize(rasterise(glyphs, 1, [&](const TextLayout::Glyph&) { return outline; }));
    }
    state.counters["glyphs"] = static_cast<double>(glyphs.size());
}

BENCHMARK_CAPTURE(rasteriseNewSize, face, 0.0f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rasteriseNewSize, outlined, 3.0f)->Unit(benchmark::kMicrosecond);

}  // namespace
