#include "engine/render/TextureAtlas.h"

#include "engine/render/GlDevice.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kMaxSharedSide = 1024;
constexpr int kMaxSharedArea = 256 * 256;
constexpr int kShelfStep = 8;
// Of a shared page's rows. The rest is room for what one more frame brings.
constexpr int kUsualRows = kPageSide * 7 / 8;
constexpr size_t kOwnPagesBudget = size_t{16} << 20;
constexpr uint64_t kFramesUntilIdle = 10;
// Bilinear sampling starts to skip pixels below half size.
constexpr float kSmallestSmoothScale = 0.52f;

uint32_t nextGeneration() {
    static uint32_t generation = 0;
    return ++generation;
}

bool sharesAPage(const Image& image) {
    return std::max(image.width(), image.height()) <= kMaxSharedSide &&
           image.width() * image.height() <= kMaxSharedArea;
}

Box findOpaqueMiddle(const Image& image) {
    const int width = image.width(), height = image.height();
    for (const int share : {48, 24, 12, 6}) {
        const int margin = std::min(width, height) / share;
        int least = 255;
        for (int y = margin; y < height - margin && least == 255; ++y) {
            for (int x = margin; x < width - margin; ++x) least &= image.at(x, y).a;
        }
        // One pixel further in, since sampling reaches to the next.
        const Vec2 inset{(margin + 1.0f) / width, (margin + 1.0f) / height};
        if (least == 255) return {inset, Vec2{1, 1} - inset};
    }
    return {};
}

}  // namespace

TextureAtlas::TextureAtlas() : m_generation(nextGeneration()), m_rowsAllowed(kUsualRows) {}

TextureAtlas::~TextureAtlas() {
    glDeleteTextures(static_cast<GLsizei>(m_sharedPages.size()), m_sharedPages.data());
    for (const auto& [generation, own] : m_ownPages) glDeleteTextures(1, &own.page);
}

void TextureAtlas::emptySharedPages() {
    m_sharedPagesUsed = 0;
    m_shelves.clear();
    m_generation = nextGeneration();
}

void TextureAtlas::dropIdleOwnPages() {
    while (m_ownBytes > kOwnPagesBudget) {
        const auto idlest =
            std::ranges::min_element(m_ownPages, {}, [](auto& entry) { return entry.second.lastDrawn; });
        if (m_frame - idlest->second.lastDrawn < kFramesUntilIdle) return;
        glDeleteTextures(1, &idlest->second.page);
        m_ownBytes -= idlest->second.bytes;
        m_ownPages.erase(idlest);
    }
}

int TextureAtlas::rowsUsed() const {
    if (m_shelves.empty()) return 0;
    return static_cast<int>(m_sharedPagesUsed - 1) * kPageSide + m_shelves.back().top + m_shelves.back().height;
}

void TextureAtlas::trim() {
    ++m_frame;
    dropIdleOwnPages();
    // What one frame brought back is really needed, and must not be dropped again at once.
    if (std::exchange(m_justCleared, false)) m_rowsAllowed = std::max(kUsualRows, rowsUsed() * 2);
    if (rowsUsed() <= m_rowsAllowed) return;
    emptySharedPages();
    m_justCleared = true;
}

bool TextureAtlas::keeps(const Placement& placement) {
    if (placement.generation == m_generation) return true;
    const auto own = m_ownPages.find(placement.generation);
    if (own != m_ownPages.end()) own->second.lastDrawn = m_frame;
    return own != m_ownPages.end();
}

Box TextureAtlas::opaqueMiddle(const Placement& placement) const {
    return placement.generation == m_generation ? Box{} : m_ownPages.at(placement.generation).opaqueMiddle;
}

bool TextureAtlas::takeChanged() { return std::exchange(m_changed, false); }

const TextureAtlas::Placement& TextureAtlas::place(const Texture& texture, float scale) {
    int halvings = 0;
    for (; scale < kSmallestSmoothScale && halvings + 1 < Texture::kReductions; scale *= 2) ++halvings;

    Placement& placement = texture.m_placements[halvings];
    if (keeps(placement)) return placement;

    const Image* image = &texture.pixels();
    Image reduced;
    for (int i = 0; i < halvings; ++i) {
        reduced = image->halved();
        image = &reduced;
    }
    const auto divisor = static_cast<float>(1 << halvings);
    placement = upload(*image, {texture.size().width / divisor, texture.size().height / divisor});
    m_changed = true;
    return placement;
}

TextureAtlas::Placement TextureAtlas::upload(const Image& image, Vec2 exactSize) {
    if (!sharesAPage(image)) {
        const bool opaque = image.isOpaque();
        const uint32_t generation = nextGeneration();
        const uint32_t page = GlDevice::createTexture(image.width(), image.height(), image.data());
        m_ownPages[generation] = {page, image.byteCount(), m_frame, opaque ? Box{} : findOpaqueMiddle(image)};
        m_ownBytes += image.byteCount();
        return {.generation = generation,
                .page = page,
                .extent = {exactSize.x / image.width(), exactSize.y / image.height()},
                .opaque = opaque};
    }

    const Image padded = image.extruded();
    Shelf& shelf = shelfFor(padded.width(), padded.height());
    const int left = std::exchange(shelf.filled, shelf.filled + padded.width());
    glBindTexture(GL_TEXTURE_2D, shelf.page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, shelf.top, padded.width(), padded.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.data());
    return {.generation = m_generation,
            .page = shelf.page,
            .origin = {(left + 1.0f) / kPageSide, (shelf.top + 1.0f) / kPageSide},
            .extent = {exactSize.x / kPageSide, exactSize.y / kPageSide}};
}

TextureAtlas::Shelf& TextureAtlas::shelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // Only the newest page is filled: pictures that appear together then lie together, and batch.
    for (auto shelf = m_shelves.rbegin(); shelf != m_shelves.rend() && shelf->page == m_shelves.back().page; ++shelf) {
        const bool suitsHeight = shelf->height >= height && shelf->height <= height * 3 / 2;
        if (suitsHeight && shelf->filled + width <= kPageSide) return *shelf;
    }

    const int top = m_shelves.empty() ? kPageSide : m_shelves.back().top + m_shelves.back().height;
    if (top + height <= kPageSide) return m_shelves.emplace_back(Shelf{m_shelves.back().page, top, height, 0});
    if (m_sharedPagesUsed == m_sharedPages.size()) {
        m_sharedPages.push_back(GlDevice::createTexture(kPageSide, kPageSide, nullptr));
    }
    return m_shelves.emplace_back(Shelf{m_sharedPages[m_sharedPagesUsed++], 0, height, 0});
}

}  // namespace engine
