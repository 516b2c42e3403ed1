#include "engine/render/Renderer.h"

#include "engine/render/GlDevice.h"
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace engine {
namespace {

constexpr Color kLetterbox{0, 0, 0, 255};
// In square points. Less is not worth a draw call of its own.
constexpr float kSmallestOpaqueMiddle = 300 * 300;
constexpr uint32_t kMostBackgroundParts = 16;

int rounded(float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); }

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int bottom = std::max(a.y, b.y);
    return {left, bottom, std::max(0, std::min(a.x + a.width, b.x + b.width) - left),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - bottom)};
}

// How many points one of the picture's pixels covers, along the edge where that is most.
float pointsPerTexel(const Texture& texture, const Quad& quad) {
    float most = 0;
    for (const Vertex* end : {&quad[1], &quad[3]}) {
        const float x = end->position.x - quad[0].position.x;
        const float y = end->position.y - quad[0].position.y;
        const float u = (end->uv.x - quad[0].uv.x) * texture.size().width;
        const float v = (end->uv.y - quad[0].uv.y) * texture.size().height;
        if (const float texels = u * u + v * v; texels > 0) most = std::max(most, (x * x + y * y) / texels);
    }
    return most > 0 ? std::sqrt(most) : 1;
}

// A draw list in the making, with the clipping that applies at this point of it.
class Recording {
public:
    void restart(const PixelRect& viewport, Size designSize) {
        m_list.viewport = viewport;
        m_list.designSize = designSize;
        m_list.quads.clear();
        m_list.batches.clear();
        m_scissors.assign(1, viewport);
        m_stencils.assign(1, {});
        m_scale = {viewport.width / designSize.width, viewport.height / designSize.height};
    }

    DrawList& list() { return m_list; }
    float pixelsPerPoint() const { return m_scale.y; }
    const StencilState& stencil() const { return m_stencils.back(); }

    bool shows(const Quad& quad, Blend blend) const {
        const bool transparent = (quad[0].color.a | quad[1].color.a | quad[2].color.a | quad[3].color.a) == 0;
        if (transparent && blend != Blend::Replace && blend != Blend::Masked && stencil().writtenBit == 0) return false;

        Vec2 low = quad[0].position;
        Vec2 high = low;
        for (const Vertex& corner : quad) {
            low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
            high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
        }
        if (low.x == high.x || low.y == high.y) return false;
        low = toSurface(low);
        high = toSurface(high);
        const PixelRect& clip = m_scissors.back();
        return high.x > clip.x && low.x < clip.x + clip.width && high.y > clip.y && low.y < clip.y + clip.height;
    }

    void add(Quad quad, uint32_t page, Shader shader, Blend blend) {
        // Normal blending of a colour without alpha adds it, so glows need no batch of their own.
        const bool adds = blend == Blend::Additive && stencil().writtenBit == 0;
        for (Vertex& corner : quad) {
            const uint8_t alpha = corner.color.a;
            if (alpha != 255) corner.color = tinted(corner.color, {alpha, alpha, alpha, 255});
            if (adds) corner.color.a = 0;
        }
        m_list.add({page, shader, adds ? Blend::Normal : blend, stencil(), m_scissors.back()}, quad);
    }

    // The middle needs no blending, and the background need not be drawn beneath it.
    void addWithOpaqueMiddle(const Quad& quad, const Box& middle, uint32_t page, Shader shader) {
        if (m_scissors.size() == 1 && m_stencils.size() == 1) cutFromBackground(middle);
        add(partInside(quad, middle), page, shader, Blend::Replace);
        for (const Quad& edge : partsOutside(quad, middle)) add(edge, page, shader, Blend::Normal);
    }

    void pushScissor(const Rect& area) {
        const Vec2 low = toSurface({area.x, area.y});
        const Vec2 high = toSurface({area.right(), area.top()});
        const PixelRect pixels{rounded(low.x), rounded(low.y), rounded(high.x) - rounded(low.x),
                               rounded(high.y) - rounded(low.y)};
        m_scissors.push_back(intersection(pixels, m_scissors.back()));
    }
    void popScissor() { m_scissors.pop_back(); }

    void pushMask(const std::function<void()>& drawShape, bool inverted, float alphaThreshold) {
        StencilState masked = stencil();
        // Past the stencil's eight bits this is 0, and masks stop confining.
        const auto bit = static_cast<uint8_t>(1u << std::min<size_t>(m_stencils.size() - 1, 8));
        if (bit != 0) {
            m_list.batches.push_back({.clearedStencilBit = bit});
            m_stencils.push_back({.writtenBit = bit, .alphaThreshold = alphaThreshold});
            drawShape();
            m_stencils.pop_back();
        }
        masked.testedBits |= bit;
        if (!inverted) masked.expected |= bit;
        m_stencils.push_back(masked);
    }
    void popMask() { m_stencils.pop_back(); }

private:
    // The background is the frame's first batch.
    void cutFromBackground(const Box& covered) {
        if (m_list.batches.empty() || m_list.batches.front().quadCount > kMostBackgroundParts) return;
        uint32_t& count = m_list.batches.front().quadCount;
        std::vector<Quad> left;
        for (const Quad& quad : std::span(m_list.quads).first(count)) {
            std::ranges::copy(isUpright(quad) ? partsOutside(quad, covered) : std::vector{quad}, back_inserter(left));
        }
        m_list.quads.erase(m_list.quads.begin(), m_list.quads.begin() + count);
        m_list.quads.insert(m_list.quads.begin(), left.begin(), left.end());
        count = static_cast<uint32_t>(left.size());
    }

    Vec2 toSurface(Vec2 point) const {
        return {m_list.viewport.x + point.x * m_scale.x, m_list.viewport.y + point.y * m_scale.y};
    }

    DrawList m_list;
    std::vector<PixelRect> m_scissors{1};
    std::vector<StencilState> m_stencils{1};
    Vec2 m_scale{1, 1};
};

struct Gpu {
    GlDevice device;
    TextureAtlas atlas;
};

}  // namespace

struct Renderer::State {
    int surfaceHeight = 1;
    PixelRect viewport{0, 0, 1, 1};
    Size designSize{1, 1};

    std::unique_ptr<Gpu> gpu;
    Recording recording;
    DrawList shown;
    bool mustDraw = true;
    int drawCalls = 0;

    bool findContext() {
        if (!gpu && GlDevice::isContextCurrent()) gpu = std::make_unique<Gpu>();
        return gpu != nullptr;
    }
};

Renderer::Renderer() : m_state(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

Renderer& Renderer::shared() {
    // Never destroyed: by the time statics are, there is no context left to free anything in.
    static auto* const renderer = new Renderer;
    return *renderer;
}

void Renderer::setSurface(int pixelWidth, int pixelHeight, Size designSize) {
    const float scale = std::min(pixelWidth / designSize.width, pixelHeight / designSize.height);
    const int width = std::max(1, rounded(designSize.width * scale));
    const int height = std::max(1, rounded(designSize.height * scale));
    m_state->surfaceHeight = pixelHeight;
    m_state->viewport = {(pixelWidth - width) / 2, (pixelHeight - height) / 2, width, height};
    m_state->designSize = designSize;
    m_state->recording.restart(m_state->viewport, designSize);
    invalidate();
}

Vec2 Renderer::toDesign(Vec2 pixel) const {
    const PixelRect& viewport = m_state->viewport;
    return {(pixel.x - viewport.x) * m_state->designSize.width / viewport.width,
            (m_state->surfaceHeight - pixel.y - viewport.y) * m_state->designSize.height / viewport.height};
}

Vec2 Renderer::toPixel(Vec2 point) const {
    const PixelRect& viewport = m_state->viewport;
    return {viewport.x + point.x * viewport.width / m_state->designSize.width,
            m_state->surfaceHeight - viewport.y - point.y * viewport.height / m_state->designSize.height};
}

float Renderer::pixelsPerPoint() const { return m_state->recording.pixelsPerPoint(); }

void Renderer::beginFrame() {
    if (m_state->findContext()) m_state->gpu->atlas.trim();
    m_state->recording.restart(m_state->viewport, m_state->designSize);
}

bool Renderer::endFrame() {
    State& state = *m_state;
    if (!state.gpu) return false;

    DrawList& list = state.recording.list();
    state.drawCalls =
        static_cast<int>(std::ranges::count_if(list.batches, [](const Batch& batch) { return batch.quadCount > 0; }));
    if (state.gpu->atlas.takeChanged()) invalidate();
    if (!std::exchange(state.mustDraw, false) && list.drawsSameAs(state.shown)) return false;

    state.gpu->device.draw(list, kLetterbox);
    std::swap(list, state.shown);
    return true;
}

void Renderer::invalidate() { m_state->mustDraw = true; }

Image Renderer::readFrame() { return hasContext() ? GlDevice::read(m_state->viewport) : Image(); }

Image Renderer::drawOffscreen(Size size, const std::function<void()>& draw) {
    const PixelRect area{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    if (area.width <= 0 || area.height <= 0) return {};
    if (!m_state->findContext()) return {area.width, area.height};

    Recording interrupted = std::exchange(m_state->recording, {});
    m_state->recording.restart(area, {std::floor(size.width), std::floor(size.height)});
    draw();
    Image image = m_state->gpu->device.drawOffscreen(m_state->recording.list());
    m_state->recording = std::move(interrupted);
    return image;
}

void Renderer::releaseContext() {
    m_state->gpu.reset();
    invalidate();
}

bool Renderer::hasContext() const { return m_state->gpu != nullptr; }

int Renderer::drawCalls() const { return m_state->drawCalls; }

void Renderer::drawQuad(const Texture& texture, const Quad& quad, Paint paint) {
    Recording& recording = m_state->recording;
    if (!m_state->gpu || !recording.shows(quad, paint.blend)) return;

    const auto& placement = m_state->gpu->atlas.place(texture, pointsPerTexel(texture, quad) * pixelsPerPoint());
    Quad placed = quad;
    bool opaque = placement.opaque;
    for (Vertex& corner : placed) {
        corner.uv = {placement.origin.x + corner.uv.x * placement.extent.x,
                     placement.origin.y + corner.uv.y * placement.extent.y};
        opaque = opaque && corner.color.a == 255;
    }
    // Blending is much of what a background costs in software.
    if (opaque && paint.blend == Blend::Normal) paint.blend = Blend::Replace;

    Shader shader = paint.grey ? Shader::Grey : Shader::Picture;
    if (const StencilState& stencil = recording.stencil(); stencil.writtenBit != 0) {
        shader = stencil.alphaThreshold < 1 && !opaque ? Shader::Cutout : Shader::Flat;
    }
    if (const Box picturePart = m_state->gpu->atlas.opaqueMiddle(placement);
        picturePart.area() > 0 && paint.blend == Blend::Normal && placed[0].color.a == 255 && isUpright(placed)) {
        if (const Box middle = placeOf(placed, picturePart); middle.area() >= kSmallestOpaqueMiddle) {
            return recording.addWithOpaqueMiddle(placed, middle, placement.page, shader);
        }
    }
    recording.add(placed, placement.page, shader, paint.blend);
}

void Renderer::fillQuad(const Quad& quad, Blend blend) {
    if (m_state->gpu && m_state->recording.shows(quad, blend)) m_state->recording.add(quad, 0, Shader::Flat, blend);
}

void Renderer::pushScissor(const Rect& worldRect) { m_state->recording.pushScissor(worldRect); }

void Renderer::popScissor() { m_state->recording.popScissor(); }

void Renderer::pushMask(const std::function<void()>& drawShape, bool inverted, float alphaThreshold) {
    m_state->recording.pushMask(drawShape, inverted, alphaThreshold);
}

void Renderer::popMask() { m_state->recording.popMask(); }

}  // namespace engine
