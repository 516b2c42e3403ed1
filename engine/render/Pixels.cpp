#include "engine/render/Pixels.h"

#include <lz4frame.h>
#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include <jpeglib.h>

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
    void start(unsigned width, unsigned height) {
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

// libjpeg's decompressor likewise, with errors that jump back here instead of ending the process, and warnings kept
// quiet, as SDL_image does. It decodes as SDL_image does too: three channels, and the library's defaults.
class JpegReading : public Reading {
public:
    explicit JpegReading(std::string_view file) {
        m_jpeg.err = jpeg_std_error(&m_errors.manager);
        m_errors.manager.error_exit = [](j_common_ptr jpeg) { std::longjmp(errorsOf(jpeg).landing, 1); };
        m_errors.manager.output_message = [](j_common_ptr) {};
        if (setjmp(m_errors.landing)) return;
        jpeg_create_decompress(&m_jpeg);
        jpeg_mem_src(&m_jpeg, reinterpret_cast<const unsigned char*>(file.data()),
                     static_cast<unsigned long>(file.size()));
        jpeg_read_header(&m_jpeg, TRUE);
        if (m_jpeg.num_components == 4) return;
        m_jpeg.out_color_space = JCS_RGB;
        m_jpeg.quantize_colors = FALSE;
        jpeg_calc_output_dimensions(&m_jpeg);
        if (m_jpeg.output_components == 3) start(m_jpeg.output_width, m_jpeg.output_height);
    }
    ~JpegReading() { jpeg_destroy_decompress(&m_jpeg); }

    bool finishInto(Image& image) {
        if (!fits(image)) return false;
        std::vector<JSAMPLE> row(static_cast<size_t>(width()) * 3);
        if (setjmp(m_errors.landing)) return false;
        jpeg_start_decompress(&m_jpeg);
        while (m_jpeg.output_scanline < m_jpeg.output_height) {
            const int y = static_cast<int>(m_jpeg.output_scanline);
            JSAMPROW rows[] = {row.data()};
            jpeg_read_scanlines(&m_jpeg, rows, 1);
            for (int x = 0; x < width(); ++x) image.at(x, y) = {row[3 * x], row[3 * x + 1], row[3 * x + 2], 255};
        }
        jpeg_finish_decompress(&m_jpeg);
        premultiply(image);
        return true;
    }

private:
    struct Errors {
        jpeg_error_mgr manager;
        std::jmp_buf landing;
    };
    static Errors& errorsOf(j_common_ptr jpeg) { return *reinterpret_cast<Errors*>(jpeg->err); }

    jpeg_decompress_struct m_jpeg{};
    Errors m_errors{};
};

}  // namespace

bool isJpeg(std::string_view file) { return file.starts_with("\xff\xd8\xff"); }

std::optional<Size> jpegSize(std::string_view file) {
    if (!isJpeg(file) || !file.ends_with("\xff\xd9")) return std::nullopt;
    const JpegReading reading(file);
    if (!reading.started()) return std::nullopt;
    return Size(static_cast<float>(reading.width()), static_cast<float>(reading.height()));
}

bool decodeJpegInto(std::string_view file, Image& image) { return JpegReading(file).finishInto(image); }

bool decodeInto(std::string_view file, Image& image) {
    if (isPng(file)) return decodePngInto(file, image);
    return isJpeg(file) && decodeJpegInto(file, image);
}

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
