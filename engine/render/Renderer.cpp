#include "engine/render/Renderer.h"

#include "engine/render/Damage.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

constexpr Color kLetterbox{0, 0, 0, 255};
// In square points. Less is not worth a draw call of its own.
constexpr float kSmallestOpaqueMiddle = 300 * 300;
// Smaller quads are not worth cutting, and smaller covers not worth cutting out.
constexpr float kSmallestCut = 128 * 128, kSmallestCover = 24 * 24;
// Of a quad that replaces what lies beneath, drawing this much twice costs less than drawing one more part of it.
constexpr float kCheaperThanAPart = 32 * 32;
// A subtree kept as a picture is drawn from it once it has drawn the same for so many frames in a row, and only if it
// draws at least so many quads.
constexpr int kSameFramesForAPicture = 2;
constexpr size_t kFewestQuadsForAPicture = 16;
// One not drawn for so many frames goes.
constexpr int kFramesToKeepAPicture = 60;
// A frame that changes more than this share of the viewport is drawn whole, which costs no more.
constexpr float kMostDrawnInParts = 0.6f;
// What so many frames drawn last changed is kept, so that a surface up to one frame older is drawn in parts.
constexpr size_t kFramesOfDamageKept = 3;

int rounded(float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); }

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

// What a subtree kept as a picture drew, and the picture of it once there is one.
struct Picture {
    std::vector<Quad> quads;  // as last recorded
    std::vector<Batch> batches;
    Box opaque;  // where those quads leave nothing of what lies beneath
    int sameFrames = 0;
    bool wanted = false;  // to be drawn into the texture at the end of this frame
    int framesUnmet = 0;
    bool forgotten = false;  // its subtree is gone
    // Once drawn: where on the surface, and what the texture coordinates it used stood for then.
    GLuint texture = 0;
    PixelRect pixels;
    bool drawn = false;
    uint64_t atlasOverwrites = 0;
};

// A draw list in the making, with the clipping that applies at this point of it.
class Recording {
public:
    void restart(const PixelRect& viewport, Size designSize) {
        // What covered the frames before counts only if they were recorded, on the same surface.
        const bool recorded = !m_list.quads.empty() && m_list.viewport == viewport &&
                              m_list.designSize.width == designSize.width &&
                              m_list.designSize.height == designSize.height;
        m_coversBefore[1] = recorded && m_coversBefore[0];
        m_coversBefore[0] = recorded;
        std::swap(m_coversEarlier[1], m_coversEarlier[0]);
        std::swap(m_coversEarlier[0], m_covers);
        m_covers.clear();
        m_list.viewport = viewport;
        m_list.designSize = designSize;
        m_list.quads.clear();
        m_list.batches.clear();
        m_scissors.assign(1, viewport);
        m_stencils.assign(1, {});
        m_scale = {viewport.width / designSize.width, viewport.height / designSize.height};
        m_cuttable.clear();
        m_holes.clear();
        m_pictureDepth = 0;
    }

    DrawList& list() { return m_list; }
    /// The list without what something opaque drawn later covers: what is handed to GL.
    const DrawList& uncovered() {
        if (m_holes.empty()) return m_list;
        cutHoles();
        return m_uncovered;
    }
    /// Hands over what `uncovered` answered, if that was not the list itself.
    bool giveUncovered(DrawList& into) {
        if (m_holes.empty()) return false;
        std::swap(into, m_uncovered);
        return true;
    }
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

    /// What `opaquePart` covers (in points) will show the quad's own pixels, whatever lay beneath.
    void add(Quad quad, uint32_t page, Shader shader, Blend blend, const Box& opaquePart = {}) {
        // Normal blending of a colour without alpha adds it, so glows need no batch of their own.
        const bool adds = blend == Blend::Additive && stencil().writtenBit == 0;
        bool opaque = true;
        for (Vertex& corner : quad) {
            const uint8_t alpha = corner.color.a;
            if (alpha != 255) corner.color = tinted(corner.color, {alpha, alpha, alpha, 255});
            if (adds) corner.color.a = 0;
            opaque = opaque && corner.color.a == 255;
        }
        const bool upright = isUpright(quad);
        const bool unclipped =
            stencil().testedBits == 0 && stencil().writtenBit == 0 && m_scissors.back() == m_list.viewport;
        if (unclipped && (blend == Blend::Replace || (blend == Blend::Normal && opaque))) {
            const Box covered = blend == Blend::Replace && upright ? boundsOf(quad) : opaquePart;
            if (covered.area() >= kSmallestCover) cover(covered);
        }
        m_list.add({page, shader, adds ? Blend::Normal : blend, stencil(), m_scissors.back()}, quad);
        if (upright && stencil().writtenBit == 0 && boundsOf(quad).area() >= kSmallestCut) {
            m_cuttable.push_back(
                {static_cast<uint32_t>(m_list.quads.size() - 1), static_cast<uint32_t>(m_list.batches.size() - 1)});
        }
    }

    // The middle needs no blending.
    void addWithOpaqueMiddle(const Quad& quad, const Box& middle, uint32_t page, Shader shader) {
        add(partInside(quad, middle), page, shader, Blend::Replace);
        for (const Quad& edge : partsOutside(quad, {&middle, 1})) add(edge, page, shader, Blend::Normal);
    }

    void pushScissor(const Rect& area) {
        const Vec2 low = toSurface({area.x, area.y});
        const Vec2 high = toSurface({area.right(), area.top()});
        const PixelRect pixels{rounded(low.x), rounded(low.y), rounded(high.x) - rounded(low.x),
                               rounded(high.y) - rounded(low.y)};
        m_scissors.push_back(intersectionOf(pixels, m_scissors.back()));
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

    /// Only the outermost of nested ones counts.
    void beginPicture() {
        if (m_pictureDepth++ > 0) return;
        m_picture = {static_cast<uint32_t>(m_list.quads.size()),
                     static_cast<uint32_t>(m_list.batches.size()),
                     static_cast<uint32_t>(m_cuttable.size()),
                     {}};
        // An empty batch, so that the subtree's first quads join none from before it.
        m_list.batches.push_back({});
    }

    /// What was recorded since beginPicture becomes the picture's, or is replaced by the picture when that was drawn
    /// from the very same quads.
    void endPicture(Picture& picture, uint64_t atlasOverwrites) {
        if (m_pictureDepth == 0 || --m_pictureDepth > 0) return;
        const std::span<const Quad> quads(m_list.quads.begin() + m_picture.quad, m_list.quads.end());
        const std::span<const Batch> batches(m_list.batches.begin() + m_picture.batch, m_list.batches.end());
        picture.framesUnmet = 0;
        picture.forgotten = false;
        if (!drawsAlone(quads, batches)) {
            picture = {.texture = picture.texture};
        } else if (!std::ranges::equal(quads, picture.quads, sameQuad) ||
                   !std::ranges::equal(batches, picture.batches)) {
            picture.quads.assign(quads.begin(), quads.end());
            picture.batches.assign(batches.begin(), batches.end());
            picture.opaque = m_picture.opaque;
            picture.sameFrames = 0;
            picture.drawn = false;
        } else if (!picture.drawn || picture.atlasOverwrites != atlasOverwrites) {
            picture.drawn = false;
            picture.wanted = ++picture.sameFrames >= kSameFramesForAPicture;
        } else {
            drawPicture(picture);
        }
        m_list.batches.push_back({});
    }

    /// Where the quads lie, in whole pixels of the surface.
    PixelRect pixelsOf(std::span<const Quad> quads) const {
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const Quad& quad : quads) {
            for (const Vertex& corner : quad) {
                low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
                high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
            }
        }
        const Vec2 first = toSurface(low), last = toSurface(high);
        const PixelRect around{rounded(std::floor(first.x)), rounded(std::floor(first.y)),
                               rounded(std::ceil(last.x)) - rounded(std::floor(first.x)),
                               rounded(std::ceil(last.y)) - rounded(std::floor(first.y))};
        return intersectionOf(around, m_list.viewport);
    }

    /// The picture's quads as drawn on their own into a texture the size of the viewport, where they lie in it.
    DrawList alone(const Picture& picture) const {
        DrawList list{.viewport = {0, 0, m_list.viewport.width, m_list.viewport.height},
                      .designSize = m_list.designSize,
                      .quads = picture.quads,
                      .batches = picture.batches};
        for (Batch& batch : list.batches) batch.material.scissor = list.viewport;
        return list;
    }

private:
    struct PictureStart {
        uint32_t quad;
        uint32_t batch;
        uint32_t cuttable;
        Box opaque;  // the largest part known to be
    };

    static bool sameQuad(const Quad& a, const Quad& b) { return std::memcmp(&a, &b, sizeof(Quad)) == 0; }

    // Drawn into a transparent texture and then onto the frame, they must look as they would drawn straight onto it.
    bool drawsAlone(std::span<const Quad> quads, std::span<const Batch> batches) const {
        return quads.size() >= kFewestQuadsForAPicture && std::ranges::all_of(batches, [&](const Batch& batch) {
                   return batch.quadCount == 0 ||
                          (batch.clearedStencilBit == 0 && batch.material.stencil == StencilState{} &&
                           batch.material.scissor == m_list.viewport &&
                           (batch.material.blend == Blend::Normal || batch.material.blend == Blend::Replace));
               });
    }

    void drawPicture(const Picture& picture) {
        m_list.quads.resize(m_picture.quad);
        m_list.batches.resize(m_picture.batch);
        m_cuttable.resize(m_picture.cuttable);
        // Holes that the subtree made in what lay beneath it stay: the picture has the same pixels there.
        std::erase_if(m_holes, [&](const Hole& hole) { return hole.cuttable >= m_picture.cuttable; });

        const PixelRect& pixels = picture.pixels;
        const Vec2 low = toDesign({float(pixels.x), float(pixels.y)});
        const Vec2 high = toDesign({float(pixels.x + pixels.width), float(pixels.y + pixels.height)});
        // The texture is the viewport's size, and its first row the lowest.
        const PixelRect& viewport = m_list.viewport;
        const auto uv = [&](int x, int y) {
            return Vec2{float(x - viewport.x) / viewport.width, float(y - viewport.y) / viewport.height};
        };
        const int right = pixels.x + pixels.width, top = pixels.y + pixels.height;
        const Quad quad{Vertex{low, uv(pixels.x, pixels.y)}, Vertex{{high.x, low.y}, uv(right, pixels.y)},
                        Vertex{high, uv(right, top)}, Vertex{{low.x, high.y}, uv(pixels.x, top)}};
        if (const Box opaque = picture.opaque.within({low, high}); opaque.area() >= kSmallestOpaqueMiddle) {
            addWithOpaqueMiddle(quad, opaque, picture.texture, Shader::Picture);
        } else {
            add(quad, picture.texture, Shader::Picture, Blend::Normal);
        }
    }

    // A large quad that later ones may cover, and the largest part of it covered so far.
    struct Cuttable {
        uint32_t quad;
        uint32_t batch;
        Box largestHole{};
    };

    struct Hole {
        uint32_t cuttable;
        Box box;
    };

    static bool sameBox(const Box& a, const Box& b) {
        return a.low.x == b.low.x && a.low.y == b.low.y && a.high.x == b.high.x && a.high.y == b.high.y;
    }

    // Whether one of the two frames before had it too, or there is no frame before to ask. Two, so that frames that
    // take turns with others, as a benchmark's do, still cut. They mostly come in the same order.
    bool coveredBefore(const Box& covered) const {
        if (!m_coversBefore[0]) return true;
        const size_t at = m_covers.size();
        for (size_t frame = 0; frame < 2 && m_coversBefore[frame]; ++frame) {
            const std::vector<Box>& before = m_coversEarlier[frame];
            if (at < before.size() && sameBox(before[at], covered)) return true;
            if (std::ranges::any_of(before, [&](const Box& box) { return sameBox(box, covered); })) return true;
        }
        return false;
    }

    void cover(const Box& covered) {
        if (m_pictureDepth > 0 && covered.area() > m_picture.opaque.area()) m_picture.opaque = covered;
        // Something that moves or flickers would cut the quads beneath otherwise from frame to frame, and a quad cut
        // otherwise must be drawn again all over, since its parts round some pixels otherwise. It cuts once it stood
        // still.
        const bool still = coveredBefore(covered);
        m_covers.push_back(covered);
        if (!still) return;
        for (uint32_t i = 0; i < m_cuttable.size(); ++i) {
            Cuttable& cuttable = m_cuttable[i];
            const Box hole = covered.within(boundsOf(m_list.quads[cuttable.quad]));
            // One inside a larger hole would only cost time.
            if (hole.area() == 0 || hole.within(cuttable.largestHole).area() == hole.area()) continue;
            if (hole.area() > cuttable.largestHole.area()) cuttable.largestHole = hole;
            m_holes.push_back({i, hole});
        }
    }

    // Each covered quad is replaced by the parts of it that still show, in its own batch.
    void cutHoles() {
        std::ranges::stable_sort(m_holes, {}, &Hole::cuttable);
        m_uncovered.viewport = m_list.viewport;
        m_uncovered.designSize = m_list.designSize;
        m_uncovered.batches = m_list.batches;
        std::vector<Quad>& quads = m_uncovered.quads;
        quads.clear();
        std::vector<Box> boxes;
        size_t copied = 0;
        for (auto hole = m_holes.begin(); hole != m_holes.end();) {
            const Cuttable& cuttable = m_cuttable[hole->cuttable];
            boxes.clear();
            for (; hole != m_holes.end() && &m_cuttable[hole->cuttable] == &cuttable; ++hole)
                boxes.push_back(hole->box);
            quads.insert(quads.end(), m_list.quads.begin() + copied, m_list.quads.begin() + cuttable.quad);
            copied = cuttable.quad + 1;

            const Quad& whole = m_list.quads[cuttable.quad];
            Batch& batch = m_uncovered.batches[cuttable.batch];
            const float twiceDrawn = batch.material.blend == Blend::Replace ? kCheaperThanAPart : 0;
            std::vector<Quad> parts = partsOutside(whole, boxes, twiceDrawn);
            uint32_t& count = batch.quadCount;
            if (count - 1 + parts.size() > DrawList::kMaxBatchQuads) parts.assign(1, whole);
            count = static_cast<uint32_t>(count - 1 + parts.size());
            quads.insert(quads.end(), parts.begin(), parts.end());
        }
        quads.insert(quads.end(), m_list.quads.begin() + copied, m_list.quads.end());
    }

    Vec2 toSurface(Vec2 point) const {
        return {m_list.viewport.x + point.x * m_scale.x, m_list.viewport.y + point.y * m_scale.y};
    }
    Vec2 toDesign(Vec2 pixel) const {
        return {(pixel.x - m_list.viewport.x) / m_scale.x, (pixel.y - m_list.viewport.y) / m_scale.y};
    }

    DrawList m_list;
    DrawList m_uncovered;
    std::vector<Cuttable> m_cuttable;
    std::vector<Hole> m_holes;
    std::vector<Box> m_covers;
    std::array<std::vector<Box>, 2> m_coversEarlier;  // of the last frame and the one before it
    std::array<bool, 2> m_coversBefore{};
    std::vector<PixelRect> m_scissors{1};
    std::vector<StencilState> m_stencils{1};
    Vec2 m_scale{1, 1};
    int m_pictureDepth = 0;
    PictureStart m_picture{};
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
    bool offscreen = false;
    std::unordered_map<const void*, Picture> pictures;
    GLuint spareTexture = 0;
    DrawList shown;
    // As handed to GL, when that was not `shown` itself.
    DrawList shownUncovered;
    bool shownWasCut = false;
    bool mustDraw = true;
    // How many frames ago what the surface holds was drawn; 0 when that is not known.
    int surfaceAge = 0;
    // What each of the last frames drawn changed over the one before it, the latest first; nothing where that is not
    // known, as for a frame drawn whole after `invalidate`.
    std::array<std::optional<std::vector<PixelRect>>, kFramesOfDamageKept> damageDrawn;
    uint64_t shownOverwrites = 0;  // of the atlas, when `shown` was drawn
    int drawCalls = 0;
    int quadsDrawn = 0;
    long pixelsDrawn = 0;

    // Where the frame differs from the last one: nothing when that is not known. As handed to GL, since where a quad
    // is cut otherwise its parts may round a pixel otherwise.
    std::optional<std::vector<PixelRect>> changedSinceShown(const DrawList& drawn, bool whole) const {
        if (whole || surfaceAge < 1 || drawn.viewport != shown.viewport) return std::nullopt;
        return damageBetween(shownWasCut ? shownUncovered : shown, drawn);
    }

    // Where the frame differs from what the surface holds, given what changed since the last frame: nothing when it is
    // to be drawn whole.
    std::optional<std::vector<PixelRect>> partsToDraw(const std::vector<PixelRect>& changed) const {
        if (surfaceAge < 1 || size_t(surfaceAge) > kFramesOfDamageKept + 1) return std::nullopt;
        std::vector<PixelRect> parts = changed;
        if (surfaceAge > 1) {
            DamageParts over;
            for (const PixelRect& part : changed) over.add(part);
            for (size_t frame = 0; frame + 1 < size_t(surfaceAge); ++frame) {
                if (!damageDrawn[frame]) return std::nullopt;
                for (const PixelRect& part : *damageDrawn[frame]) over.add(part);
            }
            parts = over.parts();
        }
        long area = 0;
        for (const PixelRect& part : parts) area += long(part.width) * part.height;
        const long all = long(viewport.width) * viewport.height;
        if (area > long(kMostDrawnInParts * float(all))) return std::nullopt;
        return parts;
    }

    void rememberDamage(std::optional<std::vector<PixelRect>> changed) {
        std::move_backward(damageDrawn.begin(), damageDrawn.end() - 1, damageDrawn.end());
        damageDrawn.front() = std::move(changed);
    }

    // Whatever is drawn next is compared with this.
    void keepAsShown(DrawList& list) {
        shownWasCut = recording.giveUncovered(shownUncovered);
        std::swap(list, shown);
    }

    // Those not met for a while go, and those of subtrees that are gone once a frame has not met them. All pictures'
    // textures have the viewport's size, so that one let go serves the next: the memory that holds them then neither
    // grows nor splinters.
    void dropUnmetPictures() {
        for (auto entry = pictures.begin(); entry != pictures.end();) {
            Picture& picture = entry->second;
            if (picture.framesUnmet++ < (picture.forgotten ? 1 : kFramesToKeepAPicture)) {
                ++entry;
                continue;
            }
            const GLuint texture = picture.texture;
            entry = pictures.erase(entry);
            // At rest one texture is left, whichever picture last had it.
            const bool othersHold =
                std::ranges::any_of(pictures, [](auto& other) { return other.second.texture != 0; });
            if (spareTexture == 0 && !othersHold) {
                spareTexture = texture;
            } else {
                deleteTexture(texture);
            }
        }
    }

    void dropAllPictures() {
        for (auto& [key, picture] : pictures) deleteTexture(picture.texture);
        pictures.clear();
        deleteTexture(std::exchange(spareTexture, 0));
    }

    void deleteTexture(GLuint texture) const {
        if (gpu && texture != 0) glDeleteTextures(1, &texture);
    }

    // Those that drew the same for long enough; the frame just recorded still draws their quads.
    void drawWantedPictures() {
        for (auto& [key, picture] : pictures) {
            if (!std::exchange(picture.wanted, false)) continue;
            const PixelRect pixels = recording.pixelsOf(picture.quads);
            if (pixels.width <= 0 || pixels.height <= 0) continue;
            if (picture.texture == 0) picture.texture = std::exchange(spareTexture, 0);
            picture.texture = gpu->device.drawIntoTexture(recording.alone(picture), picture.texture);
            picture.pixels = pixels;
            picture.drawn = true;
            picture.atlasOverwrites = gpu->atlas.overwrites();
        }
    }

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
    m_state->dropAllPictures();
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
    Texture::nextFrame();
    m_state->recording.restart(m_state->viewport, m_state->designSize);
}

bool Renderer::endFrame() {
    State& state = *m_state;
    if (!state.gpu) return false;

    // The frame is compared as recorded, so that an unchanged one costs no cutting.
    DrawList& list = state.recording.list();
    // Where the atlas has put other pixels under coordinates that were drawn, the same quads show something else.
    const uint64_t overwrites = state.gpu->atlas.overwrites();
    // On a surface that keeps its pixels, pictures that only arrived change nothing that was drawn before.
    const bool uploaded = state.gpu->atlas.takeChanged();
    if (state.surfaceAge > 0 ? overwrites != state.shownOverwrites : uploaded) invalidate();
    state.dropUnmetPictures();
    // Even when this frame is not drawn: the next one then is, from the picture, and whether a still subtree has one
    // does not depend on what else moved.
    state.drawWantedPictures();
    const bool whole = std::exchange(state.mustDraw, false);
    if (!whole && list.drawsSameAs(state.shown)) return false;

    const DrawList& drawn = state.recording.uncovered();
    auto changed = state.changedSinceShown(drawn, whole);
    // What changed lies off the surface, or beneath what was cut away.
    if (changed && changed->empty()) {
        state.keepAsShown(list);
        return false;
    }
    const auto parts = changed ? state.partsToDraw(*changed) : std::nullopt;
    state.rememberDamage(std::move(changed));
    state.drawCalls =
        static_cast<int>(std::ranges::count_if(drawn.batches, [](const Batch& batch) { return batch.quadCount > 0; }));
    state.quadsDrawn = static_cast<int>(drawn.quads.size());
    if (!parts) {
        state.gpu->device.draw(drawn, kLetterbox);
        state.pixelsDrawn = long(state.viewport.width) * state.viewport.height;
    } else {
        state.gpu->device.drawParts(drawn, kLetterbox, *parts);
        state.pixelsDrawn = 0;
        for (const PixelRect& part : *parts) state.pixelsDrawn += long(part.width) * part.height;
    }
    state.shownOverwrites = overwrites;
    state.keepAsShown(list);
    return true;
}

void Renderer::invalidate() { m_state->mustDraw = true; }

void Renderer::setSurfaceAge(int frames) { m_state->surfaceAge = frames; }

long Renderer::pixelsDrawn() const { return m_state->pixelsDrawn; }

Image Renderer::readFrame() { return hasContext() ? GlDevice::read(m_state->viewport) : Image(); }

Image Renderer::readWholeFrame() {
    State& state = *m_state;
    if (!state.gpu) return {};
    state.gpu->device.draw(state.shownWasCut ? state.shownUncovered : state.shown, kLetterbox);
    return readFrame();
}

Image Renderer::drawOffscreen(Size size, const std::function<void()>& draw) {
    const PixelRect area{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    if (area.width <= 0 || area.height <= 0) return {};
    if (!m_state->findContext()) return {area.width, area.height};

    Recording interrupted = std::exchange(m_state->recording, {});
    m_state->recording.restart(area, {std::floor(size.width), std::floor(size.height)});
    const bool wasOffscreen = std::exchange(m_state->offscreen, true);
    draw();
    m_state->offscreen = wasOffscreen;
    Image image = m_state->gpu->device.drawOffscreen(m_state->recording.uncovered());
    m_state->recording = std::move(interrupted);
    return image;
}

void Renderer::releaseContext() {
    m_state->dropAllPictures();
    m_state->gpu.reset();
    invalidate();
}

bool Renderer::hasContext() const { return m_state->gpu != nullptr; }

bool Renderer::willDraw() const { return hasContext() || GlDevice::isContextCurrent(); }

bool Renderer::holds(const Texture& texture) const { return m_state->gpu && m_state->gpu->atlas.holds(texture); }

int Renderer::drawCalls() const { return m_state->drawCalls; }

int Renderer::quadsDrawn() const { return m_state->quadsDrawn; }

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
    Box opaqueMiddle;
    if (const Box picturePart{placement.opaqueLow, placement.opaqueHigh};
        picturePart.area() > 0 && paint.blend == Blend::Normal && placed[0].color.a == 255 && isUpright(placed)) {
        opaqueMiddle = placeOf(placed, picturePart);
        if (opaqueMiddle.area() >= kSmallestOpaqueMiddle) {
            return recording.addWithOpaqueMiddle(placed, opaqueMiddle, placement.page, shader);
        }
    }
    recording.add(placed, placement.page, shader, paint.blend, opaqueMiddle);
}

void Renderer::fillQuad(const Quad& quad, Blend blend) {
    // A flat colour covers all of itself where it is opaque.
    if (m_state->gpu && m_state->recording.shows(quad, blend)) {
        m_state->recording.add(quad, 0, Shader::Flat, blend, isUpright(quad) ? boundsOf(quad) : Box{});
    }
}

void Renderer::beginPicture() {
    if (m_state->gpu && !m_state->offscreen) m_state->recording.beginPicture();
}

void Renderer::forgetPicture(const void* key) {
    const auto found = m_state->pictures.find(key);
    if (found != m_state->pictures.end()) found->second.forgotten = true;
}

int Renderer::picturesKept() const { return static_cast<int>(m_state->pictures.size()); }

void Renderer::endPicture(const void* key) {
    if (m_state->gpu && !m_state->offscreen) {
        m_state->recording.endPicture(m_state->pictures[key], m_state->gpu->atlas.overwrites());
    }
}

void Renderer::pushScissor(const Rect& worldRect) { m_state->recording.pushScissor(worldRect); }

void Renderer::popScissor() { m_state->recording.popScissor(); }

void Renderer::pushMask(const std::function<void()>& drawShape, bool inverted, float alphaThreshold) {
    m_state->recording.pushMask(drawShape, inverted, alphaThreshold);
}

void Renderer::popMask() { m_state->recording.popMask(); }

}  // namespace engine
