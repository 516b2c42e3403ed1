#include "engine/render/TextureAtlas.h"

#include "engine/render/GlDevice.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kMaxSharedSide = 1024;
constexpr int kMaxSharedArea = 256 * 256;
constexpr int kShelfStep = 8;
// Of the shared page's rows. The rest is room for what one more frame brings.
constexpr int kUsualRows = kPageSide * 7 / 8;
// Enough for the large pictures of a screen and the one before it.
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

// On a larger page, the column and row past the picture repeat its edge, which bilinear sampling reaches.
void repeatEdges(const Image& image, int pageWidth, int pageHeight) {
    const int width = image.width(), height = image.height();
    if (pageWidth > width) {
        std::vector<Color> column(static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) column[y] = image.at(width - 1, y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, width, 0, 1, height, GL_RGBA, GL_UNSIGNED_BYTE, column.data());
    }
    if (pageHeight > height) {
        std::vector<Color> row(&image.at(0, height - 1), &image.at(width - 1, height - 1) + 1);
        if (pageWidth > width) row.push_back(row.back());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height, static_cast<int>(row.size()), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        row.data());
    }
}

// From the picture's pixels to the page's coordinates.
Box onPage(const Box& box, Vec2 origin, Vec2 pixel) {
    return {origin + Vec2{box.low.x * pixel.x, box.low.y * pixel.y},
            origin + Vec2{box.high.x * pixel.x, box.high.y * pixel.y}};
}

}  // namespace

TextureAtlas::TextureAtlas() : m_generation(nextGeneration()), m_rowsAllowed(kUsualRows) {}

TextureAtlas::~TextureAtlas() {
    emptySharedPage();
    glDeleteTextures(1, &m_sharedPage);
    for (const auto& [generation, own] : m_ownPages) glDeleteTextures(1, &own.page);
}

void TextureAtlas::emptySharedPage() {
    glDeleteTextures(static_cast<GLsizei>(m_overflowPages.size()), m_overflowPages.data());
    m_overflowPages.clear();
    m_shelves.clear();
    m_generation = nextGeneration();
    ++m_overwrites;
}

void TextureAtlas::dropIdleOwnPages(size_t coming) {
    while (m_ownBytes + coming > kOwnPagesBudget) {
        const auto idlest =
            std::ranges::min_element(m_ownPages, {}, [](auto& entry) { return entry.second.lastDrawn; });
        if (m_frame - idlest->second.lastDrawn < kFramesUntilIdle) return;
        glDeleteTextures(1, &idlest->second.page);
        ++m_overwrites;  // a new texture may be given the same name
        m_ownBytes -= idlest->second.bytes;
        m_ownPages.erase(idlest);
    }
}

int TextureAtlas::rowsUsed() const { return m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height; }

void TextureAtlas::trim() {
    ++m_frame;
    dropIdleOwnPages();
    // What one frame brought back is really needed, and must not be dropped again at once.
    if (std::exchange(m_justCleared, false)) m_rowsAllowed = std::clamp(rowsUsed() * 2, kUsualRows, kPageSide);
    if (rowsUsed() <= m_rowsAllowed && m_overflowPages.empty()) return;
    emptySharedPage();
    m_justCleared = true;
}

bool TextureAtlas::keeps(const Placement& placement) {
    if (placement.generation == m_generation) return true;
    const auto own = m_ownPages.find(placement.generation);
    if (own != m_ownPages.end()) own->second.lastDrawn = m_frame;
    return own != m_ownPages.end();
}

bool TextureAtlas::holds(const Texture& texture) const {
    return std::ranges::any_of(texture.m_placements, [&](const Placement& placement) {
        return placement.generation == m_generation || m_ownPages.contains(placement.generation);
    });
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

TextureAtlas::Placement TextureAtlas::uploadAlone(const Image& image, Vec2 exactSize, uint32_t generation,
                                                  const OwnPage* reused) {
    const bool opaque = image.isOpaque();
    uint32_t page = 0;
    Vec2 pixel{1.0f / image.width(), 1.0f / image.height()};
    if (reused) {
        page = reused->page;
        pixel = {1.0f / reused->width, 1.0f / reused->height};
        glBindTexture(GL_TEXTURE_2D, page);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
        repeatEdges(image, reused->width, reused->height);
    } else {
        page = GlDevice::createTexture(image.width(), image.height(), image.data());
    }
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

TextureAtlas::Placement TextureAtlas::upload(const Image& image, Vec2 exactSize) {
    if (!sharesAPage(image)) {
        // An idle page that holds the picture without much to spare is drawn over rather than deleted for a new one:
        // blocks of many sizes, freed and taken again, would splinter the heap, which keeps what is freed.
        const auto fits = [&](const OwnPage& own) {
            return own.width >= image.width() && own.height >= image.height() &&
                   own.bytes * 3 <= image.byteCount() * 4 && m_frame - own.lastDrawn >= kFramesUntilIdle;
        };
        auto reused = m_ownPages.end();
        for (auto own = m_ownPages.begin(); own != m_ownPages.end(); ++own) {
            if (fits(own->second) && (reused == m_ownPages.end() || own->second.bytes < reused->second.bytes)) {
                reused = own;
            }
        }
        std::optional<OwnPage> page;
        if (reused != m_ownPages.end()) {
            page = reused->second;
            ++m_overwrites;
            m_ownBytes -= page->bytes;
            m_ownPages.erase(reused);
        } else {
            // Room is made first, so that the new page can have the memory of those that go.
            dropIdleOwnPages(image.byteCount());
            page = OwnPage{0, image.byteCount(), 0, image.width(), image.height()};
        }
        const Placement placement = uploadAlone(image, exactSize, nextGeneration(), page->page ? &*page : nullptr);
        page->page = placement.page;
        page->lastDrawn = m_frame;
        m_ownPages[placement.generation] = *page;
        m_ownBytes += page->bytes;
        return placement;
    }

    const Image padded = image.extruded();
    Shelf* shelf = shelfFor(padded.width(), padded.height());
    // Only until the end of the frame, which empties the full page: a second one would stay, and hold its memory for
    // good.
    if (!shelf) {
        const Placement placement = uploadAlone(image, exactSize, m_generation, nullptr);
        m_overflowPages.push_back(placement.page);
        return placement;
    }
    const int left = std::exchange(shelf->filled, shelf->filled + padded.width());
    glBindTexture(GL_TEXTURE_2D, m_sharedPage);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, shelf->top, padded.width(), padded.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.data());
    constexpr Vec2 kPixel{1.0f / kPageSide, 1.0f / kPageSide};
    Placement placement{.generation = m_generation,
                        .page = m_sharedPage,
                        .origin = {(left + 1.0f) * kPixel.x, (shelf->top + 1.0f) * kPixel.y},
                        .extent = {exactSize.x * kPixel.x, exactSize.y * kPixel.y}};
    const Box middle = onPage(findOpaqueMiddle(image), placement.origin, kPixel);
    placement.opaqueLow = middle.low;
    placement.opaqueHigh = middle.high;
    return placement;
}

TextureAtlas::Shelf* TextureAtlas::shelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (auto shelf = m_shelves.rbegin(); shelf != m_shelves.rend(); ++shelf) {
        const bool suitsHeight = shelf->height >= height && shelf->height <= height * 3 / 2;
        if (suitsHeight && shelf->filled + width <= kPageSide) return &*shelf;
    }

    const int top = rowsUsed();
    if (top + height > kPageSide) return nullptr;
    if (!m_sharedPage) m_sharedPage = GlDevice::createTexture(kPageSide, kPageSide, nullptr);
    return &m_shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace engine
