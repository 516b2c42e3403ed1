#include "engine/render/TextureAtlas.h"

#include "engine/render/GlDevice.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kMaxSharedSide = 1024;
constexpr int kMaxSharedArea = 256 * 256;
constexpr int kShelfStep = 8;
// Of a shared page's rows. The rest is room for what one more frame brings.
constexpr int kUsualRows = kPageSide * 7 / 8;
// Enough for most of the large pictures of a round, its dialogs and the hall: with much less, each game unpacks and
// uploads them all again, and the heap, which keeps what is freed, splinters under blocks of that size and grows.
constexpr size_t kOwnPagesBudget = size_t{32} << 20;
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

// In pixels, from the picture's first row: as much of the opaque part about its centre as a box holds. Whatever is
// drawn there covers what lies beneath it.
Box findOpaqueMiddle(const Image& image) {
    const auto opaque = [&](int x, int y) { return image.at(x, y).a == 255; };
    // Without a branch, so that the compiler does many pixels at once.
    const auto opaqueRow = [&](int y, int from, int to) {
        uint32_t all = ~0u;
        for (const Color* pixel = &image.at(from, y); pixel <= &image.at(to, y); ++pixel) {
            all &= std::bit_cast<uint32_t>(*pixel);
        }
        return std::bit_cast<Color>(all).a == 255;
    };
    const auto opaqueColumn = [&](int x, int from, int to) {
        for (int y = from; y <= to; ++y) {
            if (!opaque(x, y)) return false;
        }
        return true;
    };
    const int middleX = image.width() / 2, middleY = image.height() / 2;
    if (image.empty() || !opaque(middleX, middleY)) return {};

    // The opaque run through the centre each way, shrunk on every side whose edge is not yet opaque: rounded corners
    // cost a little of each side.
    int left = middleX, right = middleX, low = middleY, high = middleY;
    while (left > 0 && opaque(left - 1, middleY)) --left;
    while (right + 1 < image.width() && opaque(right + 1, middleY)) ++right;
    while (low > 0 && opaque(middleX, low - 1)) --low;
    while (high + 1 < image.height() && opaque(middleX, high + 1)) ++high;
    for (bool shrunk = true; shrunk && left < right && low < high;) {
        const bool lowEdge = opaqueRow(low, left, right), highEdge = opaqueRow(high, left, right);
        const bool leftEdge = opaqueColumn(left, low, high), rightEdge = opaqueColumn(right, low, high);
        shrunk = !(lowEdge && highEdge && leftEdge && rightEdge);
        low += !lowEdge;
        high -= !highEdge;
        left += !leftEdge;
        right -= !rightEdge;
    }
    // A picture with a hole in the middle has no opaque box about its centre worth the search.
    for (int y = low + 1; y < high; ++y) {
        if (!opaqueRow(y, left, right)) return {};
    }
    // One pixel further in, since sampling reaches to the next.
    const Box middle{{left + 1.0f, low + 1.0f}, {float(right), float(high)}};
    return middle.area() > 0 ? middle : Box{};
}

// From the picture's pixels to the page's coordinates.
Box onPage(const Box& box, Vec2 origin, Vec2 pixel) {
    return {origin + Vec2{box.low.x * pixel.x, box.low.y * pixel.y},
            origin + Vec2{box.high.x * pixel.x, box.high.y * pixel.y}};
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

void TextureAtlas::dropIdleOwnPages(size_t coming) {
    while (m_ownBytes + coming > kOwnPagesBudget) {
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
        // Room is made first, so that the new page can have the memory of those that go.
        dropIdleOwnPages(image.byteCount());
        const uint32_t generation = nextGeneration();
        const uint32_t page = GlDevice::createTexture(image.width(), image.height(), image.data());
        m_ownPages[generation] = {page, image.byteCount(), m_frame};
        m_ownBytes += image.byteCount();
        const Vec2 pixel{1.0f / image.width(), 1.0f / image.height()};
        Placement placement{.generation = generation,
                            .page = page,
                            .extent = {exactSize.x * pixel.x, exactSize.y * pixel.y},
                            .opaque = opaque};
        if (!opaque) {
            const Box middle = onPage(findOpaqueMiddle(image), {}, pixel);
            placement.opaqueLow = middle.low;
            placement.opaqueHigh = middle.high;
        }
        return placement;
    }

    const Image padded = image.extruded();
    Shelf& shelf = shelfFor(padded.width(), padded.height());
    const int left = std::exchange(shelf.filled, shelf.filled + padded.width());
    glBindTexture(GL_TEXTURE_2D, shelf.page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, shelf.top, padded.width(), padded.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.data());
    constexpr Vec2 kPixel{1.0f / kPageSide, 1.0f / kPageSide};
    Placement placement{.generation = m_generation,
                        .page = shelf.page,
                        .origin = {(left + 1.0f) * kPixel.x, (shelf.top + 1.0f) * kPixel.y},
                        .extent = {exactSize.x * kPixel.x, exactSize.y * kPixel.y}};
    const Box middle = onPage(findOpaqueMiddle(image), placement.origin, kPixel);
    placement.opaqueLow = middle.low;
    placement.opaqueHigh = middle.high;
    return placement;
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
