#include "engine/render/Pixels.h"

#include <lz4frame.h>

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

std::optional<Image> unpackPixels(std::string_view frame, int width, int height) {
    Image image(width, height);
    if (!unpackPixelsInto(frame, image)) return std::nullopt;
    return image;
}

}  // namespace engine
