#include "engine/render/Pixels.h"

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <png.h>
#include <turbojpeg.h>

#include <cstring>
#include <functional>
#include <memory>

#include "Prelude.h"
#include "host/shell/Paths.h"
#include "support/PixelTest.h"

namespace {

// What SDL_image makes of a file: the pixels that a good picture has, whichever decoder makes them.
std::optional<Image> decodedBySdlImage(std::string_view file) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface stored(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE),
                         SDL_FreeSurface);
    if (!stored) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&image.at(0, y), row, rgba->w * sizeof(Color));
    }
    premultiply(image);
    return image;
}

TEST(Pixels, PremultiplyingRoundsEveryChannelAtEveryAlpha) {
    Image image(256, 256);
    for (int i = 0; i < 256 * 256; ++i) image.data()[i] = {i % 256, 255 - i % 256, i * 7 % 256, i / 256};
    const Image straight = image;
    premultiply(image);
    for (int i = 0; i < 256 * 256; ++i) {
        const Color pixel = straight.data()[i];
        ASSERT_EQ(image.data()[i], tinted(pixel, {pixel.a, pixel.a, pixel.a, 255})) << i;
    }
}

TEST(Pixels, AQuickCopyHoldsItsPictureAndIsRefusedWhenItDoesNotFit) {
    // With and without alpha in the file.
    for (const char* name : {"ipad/spines/mrbx.png", "ipad/UI/endreward/stage.png"}) {
        const std::string path = shell::paths::package() + name;
        const Image picture = Image::decode(Files::read(path)).value();
        const std::string copy = Files::read(path + ".lz4");
        const int width = picture.width(), height = picture.height();

        const Image unpacked = unpackPixels(copy, width, height).value();
        EXPECT_TRUE(std::equal(picture.data(), picture.data() + width * height, unpacked.data())) << name;
        EXPECT_FALSE(unpackPixels(copy.substr(0, copy.size() / 2), width, height));
        EXPECT_FALSE(unpackPixels(copy, width, height - 1));
        EXPECT_FALSE(unpackPixels(copy, width, height + 1));
    }
}

TEST(Pixels, AJpegDecodedOnAnyThreadHoldsThePixelsOfSdlImageAndItsHeadersSize) {
    const std::string file = Files::read(shell::paths::package() + "ipad/bg/bg0.jpg");
    const Image usual = decodedBySdlImage(file).value();
    const Size size = jpegSize(file).value();
    ASSERT_EQ(size, Size(usual.width(), usual.height()));

    Image apart(usual.width(), usual.height());
    ASSERT_TRUE(decodeInto(file, apart));
    EXPECT_TRUE(std::equal(usual.data(), usual.data() + usual.width() * usual.height(), apart.data()));
    const Image whole = Image::decode(file).value();
    EXPECT_TRUE(std::equal(usual.data(), usual.data() + usual.width() * usual.height(), whole.data()));

    Image narrower(usual.width() - 1, usual.height());
    EXPECT_FALSE(decodeJpegInto(file, narrower));
    EXPECT_FALSE(jpegSize("not a picture"));
}

// Small pictures of both kinds, made here, and the harm that a file meets on a disk or on its way.
uint32_t crc32(std::string_view bytes) {
    uint32_t crc = ~0u;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320u : 0);
    }
    return ~crc;
}

void putNumber(std::string& file, size_t at, uint32_t number, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(number >> 8 * (bytes - 1 - i));
}

// Stripes and a gradient, so that each block of a JPEG has detail to lose.
Image sample(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.at(x, y) = {uint8_t(x * 255 / width), uint8_t((x / 3 + y / 2) % 2 * 200), uint8_t(y * 255 / height)};
        }
    }
    return image;
}

std::string asPng(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(image.width()),
                  .height = png_uint_32(image.height()),
                  .format = PNG_FORMAT_RGBA};
    png_alloc_size_t size = 0;
    EXPECT_NE(png_image_write_get_memory_size(png, size, 0, image.data(), 0, nullptr), 0);
    std::string file(size, '\0');
    EXPECT_NE(png_image_write_to_memory(&png, file.data(), &size, 0, image.data(), 0, nullptr), 0);
    file.resize(size);
    return file;
}

// With `TJPF_CMYK` the picture's bytes are taken for a printer's four inks.
std::string asJpeg(const Image& image, int subsampling, TJPF channels = TJPF_RGBA) {
    const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    EXPECT_EQ(tjCompress2(encoder.get(), reinterpret_cast<const unsigned char*>(image.data()), image.width(), 0,
                          image.height(), channels, &bytes, &size, subsampling, 90, 0),
              0);
    std::string file(reinterpret_cast<char*>(bytes), size);
    tjFree(bytes);
    return file;
}

// Where a PNG's first chunk of pixels lies, or a JPEG's first scan, and its length.
std::pair<size_t, size_t> scanData(const std::string& file) {
    if (isPng(file)) {
        const size_t data = file.find("IDAT") + 4;
        return {data, static_cast<uint8_t>(file[data - 6]) << 8 | static_cast<uint8_t>(file[data - 5])};
    }
    const size_t header = file.find("\xff\xda");
    const size_t data =
        header + 2 + (static_cast<uint8_t>(file[header + 2]) << 8 | static_cast<uint8_t>(file[header + 3]));
    return {data, file.rfind("\xff\xd9") - data};
}

// A PNG's chunk whose data lies at `data` gets its checksum again, as a faulty writer would give it.
void sealPngChunk(std::string& file, size_t data, size_t length) {
    putNumber(file, data + length, crc32(std::string_view(file).substr(data - 4, length + 4)), 4);
}

std::string withDamagedScanData(std::string file) {
    const auto [data, length] = scanData(file);
    // Zeros in the middle, as where a disk lost a sector: libjpeg warns, and would go on.
    std::fill_n(&file[data + length / 3], std::min<size_t>(16, length / 3), '\0');
    return file;
}

std::string claimingSize(std::string file, uint32_t width, uint32_t height) {
    if (isPng(file)) {
        const size_t data = file.find("IHDR") + 4;
        putNumber(file, data, width, 4);
        putNumber(file, data + 4, height, 4);
        sealPngChunk(file, data, 13);
    } else {
        const size_t frame = file.find("\xff\xc0");
        putNumber(file, frame + 5, height, 2);
        putNumber(file, frame + 7, width, 2);
    }
    return file;
}

// An uncompressed BMP of 24 bits, bottom row first.
std::string asBmp(const Image& image) {
    const int rowBytes = (3 * image.width() + 3) / 4 * 4;
    const int pixelBytes = rowBytes * image.height();
    std::string file(54 + pixelBytes, '\0');
    const auto put = [&](size_t at, uint32_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(number >> 8 * i);
    };
    file[0] = 'B', file[1] = 'M';
    put(2, file.size(), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, image.width(), 4);
    put(22, image.height(), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, pixelBytes, 4);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color pixel = image.at(x, image.height() - 1 - y);
            const size_t at = 54 + static_cast<size_t>(y) * rowBytes + 3 * x;
            file[at] = static_cast<char>(pixel.b), file[at + 1] = static_cast<char>(pixel.g);
            file[at + 2] = static_cast<char>(pixel.r);
        }
    }
    return file;
}

using PixelsOfFiles = PixelTest;

// What is damaged loads as a missing picture: refused at once where its header is cut short or claims too much,
// transparent in its place where only decoding finds the harm; reported either way, and on no thread decoded as good.
// A kind that no game's package holds is damaged too.
TEST_F(PixelsOfFiles, ADamagedPictureIsAMissingOne) {
    const struct {
        const char* harm;
        std::function<std::string(const std::string&, int width, int height)> damage;
        bool refusedAtOnce;
    } harms[] = {
        {"none", [](const std::string& file, int, int) { return file; }, false},
        {"damaged scan data", [](const std::string& file, int, int) { return withDamagedScanData(file); }, false},
        {"a header twice as tall",
         [](const std::string& file, int width, int height) { return claimingSize(file, width, 2 * height); }, false},
        {"a header that claims 8000 x 8000",
         [](const std::string& file, int, int) { return claimingSize(file, 8000, 8000); }, true},
        {"cut short", [](const std::string& file, int, int) { return file.substr(0, file.size() * 2 / 3); }, false},
        {"its header cut short", [](const std::string& file, int, int) { return file.substr(0, 20); }, true},
    };
    const auto expectMissing = [&](const std::string& what, const std::string& file, bool refusedAtOnce) {
        const std::string path = home() + what;
        Files::write(path, file);
        forgetMissingThings();
        const TexturePtr texture = TextureCache::get(path);
        EXPECT_EQ(!texture, refusedAtOnce) << what;
        EXPECT_FALSE(Image::decode(file)) << what;
        if (texture) {
            const Image& pixels = texture->pixels();
            ASSERT_EQ(pixels.width(), texture->width()) << what;
            EXPECT_TRUE(std::all_of(pixels.data(), pixels.data() + texture->width() * texture->height(),
                                    [](Color pixel) { return pixel.a == 0; }))
                << what;
        }
        EXPECT_EQ(missingThings(), std::vector{path}) << what;
    };
    drawFrame();
    // Small pictures are decoded on the threads for short jobs, large ones on a thread of their own.
    for (const auto& [width, height] : {std::pair{40, 24}, std::pair{320, 240}}) {
        const Image picture = sample(width, height);
        const std::pair<std::string, std::string> files[] = {{"png", asPng(picture)},
                                                             {"420.jpg", asJpeg(picture, TJSAMP_420)},
                                                             {"444.jpg", asJpeg(picture, TJSAMP_444)}};
        for (const auto& [extension, good] : files) {
            for (const auto& [harm, damage, refusedAtOnce] : harms) {
                const std::string what = fmt::format("{}x{} {}.{}", width, height, harm, extension);
                const std::string file = damage(good, width, height);
                if (harm != std::string("none")) {
                    expectMissing(what, file, refusedAtOnce);
                    continue;
                }
                const std::string path = home() + what;
                Files::write(path, file);
                forgetMissingThings();
                const std::optional<Image> decoded = Image::decode(file);
                const TexturePtr texture = TextureCache::get(path);
                // As SDL_image decodes it, on any thread.
                const Image usual = decodedBySdlImage(file).value();
                ASSERT_TRUE(decoded && texture) << what;
                const Image& made = texture->pixels();
                ASSERT_EQ(made.byteCount(), usual.byteCount()) << what;
                EXPECT_TRUE(std::equal(usual.data(), usual.data() + width * height, decoded->data())) << what;
                EXPECT_TRUE(std::equal(usual.data(), usual.data() + width * height, made.data())) << what;
                EXPECT_EQ(missingThings(), std::vector<std::string>()) << what;
            }
        }
        // A file of another kind has no size that is read before it is decoded; a four channel JPEG's is.
        const std::string fourChannels = asJpeg(picture, TJSAMP_444, TJPF_CMYK);
        const struct {
            const char* name;
            std::string file;
            bool refusedAtOnce;
        } kinds[] = {
            {"four channels.jpg", fourChannels, false},
            {"four channels claiming 8000 x 8000.jpg", claimingSize(fourChannels, 8000, 8000), true},
            {"another kind.bmp", asBmp(picture), true},
        };
        for (const auto& [name, file, refusedAtOnce] : kinds)
            expectMissing(fmt::format("{}x{} {}", width, height, name), file, refusedAtOnce);
    }
    // Before the game has handed over its screen, as after.
    Image::setScreenSize({});
    for (const auto& [extension, good] :
         {std::pair{"png", asPng(sample(40, 24))}, std::pair{"jpg", asJpeg(sample(40, 24), TJSAMP_420)}}) {
        expectMissing(fmt::format("before the screen, claiming 8000 x 8000.{}", extension),
                      claimingSize(good, 8000, 8000), true);
    }
}

}  // namespace
