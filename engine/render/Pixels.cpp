#include "engine/render/Pixels.h"

#include <lz4frame.h>
#include <png.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

// Without a branch, and on two channels at a time, so that the compiler does many pixels at once.
void premultiply(Image& image) {
    static_assert(std::endian::native == std::endian::little);
    constexpr uint32_t kEveryOther = 0x00ff00ff;
    for (Color& color : std::span(image.data(), image.byteCount() / sizeof(Color))) {
        const auto pixel = std::bit_cast<uint32_t>(color);
        const auto scaled = [alpha = pixel >> 24](uint32_t channels) {
            const uint32_t product = channels * alpha + 0x00800080;
            return (product + (product >> 8 & kEveryOther)) >> 8 & kEveryOther;
        };
        color = std::bit_cast<Color>(scaled(pixel & kEveryOther) | scaled((pixel >> 8 & 0xff) | 0x00ff0000) << 8);
    }
}

bool unpackPixelsInto(std::string_view frame, Image& image) {
    LZ4F_dctx* context = nullptr;
    if (frame.empty() || LZ4F_isError(LZ4F_createDecompressionContext(&context, LZ4F_VERSION))) return false;
    const std::unique_ptr<LZ4F_dctx, decltype(&LZ4F_freeDecompressionContext)> owner(context,
                                                                                     LZ4F_freeDecompressionContext);
    size_t written = image.byteCount(), read = frame.size();
    const size_t stillExpected = LZ4F_decompress(context, image.data(), &written, frame.data(), &read, nullptr);
    if (stillExpected != 0 || written != image.byteCount()) return false;
    premultiply(image);
    return true;
}

namespace {

// libpng's own reader keeps all its state in the one struct, so that any thread may decode.
class PngReading {
public:
    explicit PngReading(std::string_view file) {
        m_png.version = PNG_IMAGE_VERSION;
        m_started = png_image_begin_read_from_memory(&m_png, file.data(), file.size()) != 0;
        m_png.format = PNG_FORMAT_RGBA;
    }
    ~PngReading() { png_image_free(&m_png); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    bool started() const { return m_started; }
    int width() const { return static_cast<int>(m_png.width); }
    int height() const { return static_cast<int>(m_png.height); }

    bool finishInto(Image& image) {
        if (!m_started || image.width() != width() || image.height() != height() || image.empty()) return false;
        if (png_image_finish_read(&m_png, nullptr, image.data(), 0, nullptr) == 0) return false;
        premultiply(image);
        return true;
    }

private:
    png_image m_png{};
    bool m_started = false;
};

}  // namespace

bool isPng(std::string_view file) { return file.starts_with("\x89PNG\r\n\x1a\n"); }

std::optional<Image> decodePng(std::string_view file) {
    PngReading reading(file);
    if (!reading.started()) return std::nullopt;
    Image image(reading.width(), reading.height());
    if (!reading.finishInto(image)) return std::nullopt;
    return image;
}

bool decodePngInto(std::string_view file, Image& image) { return PngReading(file).finishInto(image); }

std::optional<Image> unpackPixels(std::string_view frame, int width, int height) {
    Image image(width, height);
    if (!unpackPixelsInto(frame, image)) return std::nullopt;
    return image;
}

}  // namespace engine
