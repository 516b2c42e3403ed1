#include "engine/render/Pixels.h"

#include <lz4frame.h>
#include <png.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <turbojpeg.h>

namespace engine {
namespace {

// How an LZ4 frame begins: its magic number, as it lies in the file.
constexpr std::string_view kLz4Magic = "\x04\x22\x4d\x18";

}  // namespace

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

// What a decoder knows once it has read a file's header: whether it can go on, and the picture's size.
class Reading {
public:
    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    bool started() const { return m_started; }
    int width() const { return m_width; }
    int height() const { return m_height; }

protected:
    ~Reading() = default;
    // Not for a picture larger than any that the game holds, before anything is made for it.
    void start(int64_t width, int64_t height) {
        if (!Image::mayHold(width, height)) return;
        m_width = static_cast<int>(width), m_height = static_cast<int>(height);
        m_started = true;
    }
    // Whether the pixels can go into the image: only into one of the picture's size.
    bool fits(const Image& image) const {
        return m_started && image.width() == m_width && image.height() == m_height && !image.empty();
    }

private:
    bool m_started = false;
    int m_width = 0, m_height = 0;
};

// libpng's own reader keeps all its state in the one struct, so that any thread may decode.
class PngReading : public Reading {
public:
    explicit PngReading(std::string_view file) {
        m_png.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_memory(&m_png, file.data(), file.size()) != 0) start(m_png.width, m_png.height);
        m_png.format = PNG_FORMAT_RGBA;
    }
    ~PngReading() { png_image_free(&m_png); }

    bool finishInto(Image& image) {
        if (!fits(image)) return false;
        if (png_image_finish_read(&m_png, nullptr, image.data(), 0, nullptr) == 0) return false;
        premultiply(image);
        return true;
    }

private:
    png_image m_png{};
};

// TurboJPEG keeps its state in its handle likewise. A JPEG whose decoder warns is damaged: it goes on past damaged scan
// data or a file cut short, and would fill the rest with grey. It decodes as SDL_image does otherwise: the library's
// defaults and alpha 255. It gives no colours for the four channel kind, made for print, so such a file is damaged,
// though its header reads as any other's.
class JpegReading : public Reading {
public:
    explicit JpegReading(std::string_view file)
        : m_file(reinterpret_cast<const unsigned char*>(file.data())), m_size(file.size()) {
        int width = 0, height = 0, subsampling = 0, colours = 0;
        if (!m_decoder ||
            tjDecompressHeader3(m_decoder.get(), m_file, m_size, &width, &height, &subsampling, &colours) != 0) {
            return;
        }
        start(width, height);
    }

    bool finishInto(Image& image) {
        if (!fits(image)) return false;
        if (tjDecompress2(m_decoder.get(), m_file, m_size, reinterpret_cast<unsigned char*>(image.data()), width(), 0,
                          height(), TJPF_RGBA, TJFLAG_STOPONWARNING) != 0) {
            return false;
        }
        premultiply(image);
        return true;
    }

private:
    const std::unique_ptr<void, decltype(&tjDestroy)> m_decoder{tjInitDecompress(), tjDestroy};
    const unsigned char* m_file;
    unsigned long m_size;
};

// A picture of the size in the file's header, decoded.
template <class Reading>
std::optional<Image> decodeWhole(std::string_view file) {
    Reading reading(file);
    if (!reading.started()) return std::nullopt;
    Image image(reading.width(), reading.height());
    if (!reading.finishInto(image)) return std::nullopt;
    return image;
}

}  // namespace

bool isJpeg(std::string_view file) { return file.starts_with("\xff\xd8\xff"); }

std::optional<Size> jpegSize(std::string_view file) {
    if (!isJpeg(file)) return std::nullopt;
    const JpegReading reading(file);
    if (!reading.started()) return std::nullopt;
    return Size(static_cast<float>(reading.width()), static_cast<float>(reading.height()));
}

std::optional<Image> decodeJpeg(std::string_view file) { return decodeWhole<JpegReading>(file); }

bool decodeJpegInto(std::string_view file, Image& image) { return JpegReading(file).finishInto(image); }

bool decodeInto(std::string_view file, Image& image) {
    if (isPng(file)) return decodePngInto(file, image);
    return isJpeg(file) && decodeJpegInto(file, image);
}

bool isPng(std::string_view file) { return file.starts_with("\x89PNG\r\n\x1a\n"); }

std::optional<Image> decodePng(std::string_view file) { return decodeWhole<PngReading>(file); }

bool decodePngInto(std::string_view file, Image& image) { return PngReading(file).finishInto(image); }

std::optional<Image> unpackPixels(std::string_view frame, int width, int height) {
    // A missing quick copy is noticed before its pixels are made: a picture's header may claim many.
    if (!frame.starts_with(kLz4Magic)) return std::nullopt;
    Image image(width, height);
    if (!unpackPixelsInto(frame, image)) return std::nullopt;
    return image;
}

}  // namespace engine
