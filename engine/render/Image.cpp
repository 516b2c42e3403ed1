#include "engine/render/Image.h"

#include "engine/render/Pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {

static_assert(sizeof(Color) == 4, "pixels are handed to SDL and GL as they lie");

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The pixels of a large picture lie in a block the size of a full screen, which is kept for the next one when it goes.
// The heap keeps what is freed, and blocks of many sizes, freed and taken again game after game, would splinter it.
// Two large pictures have their pixels at once: the last one drawn and the next, made ahead, so two blocks are kept,
// in use or spare. A third, when a screen asks for more at a time, lets its block go with it; kept, it would hold a
// full screen's pixels for good from whichever game or day first brought that moment. Both are made with the first
// large picture, so that the heap takes its shape at once, not at the moment that first wants two.
class Blocks {
public:
    static constexpr ptrdiff_t kMostBlocks = 2;

    static Blocks& shared() {
        // Never destroyed, so that images may be at any time.
        static auto* const blocks = new Blocks;
        return *blocks;
    }

    // Before the first large picture, which has no block until then. Blocks of another size still in use go with
    // their pictures.
    void setPixels(size_t pixels) {
        const std::scoped_lock lock(m_mutex);
        if (pixels == m_pixels) return;
        m_spare.clear();
        m_inUse = 0;
        m_pixels = pixels;
    }
    size_t pixels() const { return m_pixels; }

    std::vector<Color> take(size_t pixels) {
        std::vector<Color> block;
        if (pixels == 0 || pixels < m_pixels / 4 || pixels > m_pixels) return block;
        const std::scoped_lock lock(m_mutex);
        if (m_spare.empty()) {
            block.reserve(m_pixels);
        } else {
            block = std::move(m_spare.back());
            m_spare.pop_back();
        }
        ++m_inUse;
        while (m_inUse + std::ssize(m_spare) < kMostBlocks) m_spare.emplace_back().reserve(m_pixels);
        return block;
    }

    void giveBack(std::vector<Color>& block) {
        if (block.capacity() == 0 || block.capacity() != m_pixels) return;
        const std::scoped_lock lock(m_mutex);
        if (block.capacity() != m_pixels) return;
        --m_inUse;
        if (m_inUse + std::ssize(m_spare) < kMostBlocks) m_spare.push_back(std::move(block));
    }

private:
    std::mutex m_mutex;
    std::vector<std::vector<Color>> m_spare;
    ptrdiff_t m_inUse = 0;
    std::atomic<size_t> m_pixels = 0;
};

Color straightened(Color pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto restore = [&](int channel) { return static_cast<uint8_t>(std::min(255, channel * 255 / pixel.a)); };
    return {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

}  // namespace

Image::Image(int width, int height, Color fill) : m_width(width), m_height(height) {
    const size_t pixels = static_cast<size_t>(width) * height;
    m_pixels = Blocks::shared().take(pixels);
    m_pixels.assign(pixels, fill);
}

// A copy's pixels come from the blocks too, so that every block given back was taken.
Image::Image(const Image& other) : m_width(other.m_width), m_height(other.m_height) {
    m_pixels = Blocks::shared().take(other.m_pixels.size());
    m_pixels.assign(other.m_pixels.begin(), other.m_pixels.end());
}

Image& Image::operator=(const Image& other) {
    if (this != &other) *this = Image(other);
    return *this;
}

Image& Image::operator=(Image&& other) noexcept {
    if (this == &other) return *this;
    Blocks::shared().giveBack(m_pixels);
    m_width = std::exchange(other.m_width, 0);
    m_height = std::exchange(other.m_height, 0);
    m_pixels = std::move(other.m_pixels);
    other.m_pixels.clear();
    return *this;
}

Image::~Image() { Blocks::shared().giveBack(m_pixels); }

std::optional<Image> Image::decode(std::string_view bytes) {
    if (isPng(bytes)) return decodePng(bytes);
    if (isJpeg(bytes)) return decodeJpeg(bytes);
    return std::nullopt;
}

void Image::setScreenSize(Size points) {
    Blocks::shared().setPixels(static_cast<size_t>(points.width) * static_cast<size_t>(points.height));
}

size_t Image::screenPixels() { return Blocks::shared().pixels(); }

bool Image::mayHold(int64_t width, int64_t height) {
    constexpr int64_t kLongestSide = 8192, kMostScreens = 4;
    // Until the game hands over its screen, a large phone's stands for it.
    constexpr int64_t kScreenUntilKnown = 1440 * 3200;
    const auto screen = static_cast<int64_t>(screenPixels());
    const int64_t mostPixels = kMostScreens * (screen > 0 ? screen : kScreenUntilKnown);
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide && width * height <= mostPixels;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) return false;
    std::vector<Color> pixels(m_pixels.size());
    std::ranges::transform(m_pixels, pixels.begin(), straightened);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::isOpaque() const {
    // In runs without a branch, so that the compiler does many pixels at once: a large picture is a million of them.
    constexpr size_t kRun = 256;
    for (size_t start = 0; start < m_pixels.size(); start += kRun) {
        uint32_t all = ~0u;
        for (size_t i = start; i < std::min(start + kRun, m_pixels.size()); ++i)
            all &= std::bit_cast<uint32_t>(m_pixels[i]);
        if (std::bit_cast<Color>(all).a != 255) return false;
    }
    return true;
}

Image Image::halved() const {
    Image half((m_width + 1) / 2, (m_height + 1) / 2);
    for (int y = 0; y < half.m_height; ++y) {
        const Color* upper = &at(0, 2 * y);
        const Color* lower = &at(0, std::min(2 * y + 1, m_height - 1));
        for (int x = 0; x < half.m_width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, m_width - 1);
            const auto mean = [&](uint8_t Color::*channel) {
                return static_cast<uint8_t>(
                    (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel + 2) /
                    4);
            };
            half.at(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

Image Image::extruded() const {
    Image padded(m_width + 2, m_height + 2);
    if (empty()) return padded;
    for (int y = 0; y < padded.m_height; ++y) {
        const Color* row = &at(0, std::clamp(y - 1, 0, m_height - 1));
        padded.at(0, y) = row[0];
        std::copy_n(row, m_width, &padded.at(1, y));
        padded.at(m_width + 1, y) = row[m_width - 1];
    }
    return padded;
}

void Image::flipVertically() {
    if (empty()) return;
    for (int y = 0; y < m_height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + m_width, &at(0, m_height - 1 - y));
}

}  // namespace engine
