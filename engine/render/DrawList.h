// A recorded frame. It is plain data, so two frames can be compared before any GL call is made.
#pragma once

#include "engine/render/Paint.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

// In pixels, from the surface's bottom-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Where both lie: of no width or height where they do not meet.
inline PixelRect intersectionOf(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int bottom = std::max(a.y, b.y);
    return {left, bottom, std::max(0, std::min(a.x + a.width, b.x + b.width) - left),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - bottom)};
}

enum class Shader : uint8_t { Picture, Grey, Cutout, Flat };

// Each level of masking owns one bit of the stencil buffer.
struct StencilState {
    uint8_t testedBits = 0;
    uint8_t expected = 0;
    uint8_t writtenBit = 0;  // while set, quads mark the stencil and leave the colours alone
    float alphaThreshold = 1;

    bool operator==(const StencilState&) const = default;
};

struct Material {
    uint32_t page = 0;
    Shader shader = Shader::Picture;
    Blend blend = Blend::Normal;
    StencilState stencil{};
    PixelRect scissor{};

    bool operator==(const Material&) const = default;
};

struct Batch {
    Material material{};
    uint32_t quadCount = 0;
    uint8_t clearedStencilBit = 0;  // a batch that clears holds no quads

    bool operator==(const Batch&) const = default;
};

struct DrawList {
    /// As many as 16-bit indices reach.
    static constexpr uint32_t kMaxBatchQuads = 16384;

    PixelRect viewport;
    Size designSize;
    std::vector<Quad> quads;  // colours premultiplied, coordinates on the batch's page
    std::vector<Batch> batches;

    void add(const Material& material, const Quad& quad) {
        if (batches.empty() || batches.back().clearedStencilBit != 0 || batches.back().material != material ||
            batches.back().quadCount == kMaxBatchQuads) {
            batches.push_back({.material = material});
        }
        ++batches.back().quadCount;
        quads.push_back(quad);
    }

    bool drawsSameAs(const DrawList& other) const {
        return viewport == other.viewport && batches == other.batches &&
               (quads.empty() || std::memcmp(quads.data(), other.quads.data(), quads.size() * sizeof(Quad)) == 0);
    }
};

}  // namespace engine
