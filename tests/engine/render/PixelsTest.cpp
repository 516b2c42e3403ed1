#include "engine/render/Pixels.h"

#include <gtest/gtest.h>

#include <png.h>
#include <turbojpeg.h>

#include <functional>

#include "Prelude.h"
#include "host/shell/Paths.h"
#include "support/PixelTest.h"

namespace {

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
    const Image usual = decodeAnyKind(file).value();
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

std::string asJpeg(const Image& image, int subsampling) {
    const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    EXPECT_EQ(tjCompress2(encoder.get(), reinterpret_cast<const unsigned char*>(image.data()), image.width(), 0,
                          image.height(), TJPF_RGBA, &bytes, &size, subsampling, 90, 0),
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

using PixelsOfFiles = PixelTest;

// What is damaged loads as a missing picture: refused at once where its header is cut short or claims too much,
// transparent in its place where only decoding finds the harm; reported either way, and on no thread decoded as good.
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
    drawFrame();
    // Small pictures are decoded on the threads for short jobs, large ones on a thread of their own.
    for (const auto& [width, height] : {std::pair{40, 24}, std::pair{320, 240}}) {
        const Image picture = sample(width, height);
        const std::pair<std::string, std::string> files[] = {{"png", asPng(picture)},
                                                             {"420.jpg", asJpeg(picture, TJSAMP_420)},
                                                             {"444.jpg", asJpeg(picture, TJSAMP_444)}};
        for (const auto& [extension, good] : files) {
            for (const auto& [harm, damage, refusedAtOnce] : harms) {
                const std::string what = fmt::format("a {}x{} {} with {}", width, height, extension, harm);
                const std::string file = damage(good, width, height);
                const std::string path = fmt::format("{}{}x{} {}.{}", home(), width, height, harm, extension);
                Files::write(path, file);
                forgetMissingThings();

                const std::optional<Image> decoded = Image::decode(file);
                const TexturePtr texture = TextureCache::get(path);
                EXPECT_EQ(!texture, refusedAtOnce) << what;
                if (harm == std::string("none")) {
                    // As SDL_image decodes it, on any thread.
                    const Image usual = decodeAnyKind(file).value();
                    ASSERT_TRUE(decoded && texture) << what;
                    const Image& made = texture->pixels();
                    ASSERT_EQ(made.byteCount(), usual.byteCount()) << what;
                    EXPECT_TRUE(std::equal(usual.data(), usual.data() + width * height, decoded->data())) << what;
                    EXPECT_TRUE(std::equal(usual.data(), usual.data() + width * height, made.data())) << what;
                    EXPECT_EQ(missingThings(), std::vector<std::string>()) << what;
                    continue;
                }
                EXPECT_FALSE(decoded) << what;
                if (texture) {
                    const Image& pixels = texture->pixels();
                    ASSERT_EQ(pixels.width(), texture->width()) << what;
                    EXPECT_TRUE(std::all_of(pixels.data(), pixels.data() + texture->width() * texture->height(),
                                            [](Color pixel) { return pixel.a == 0; }))
                        << what;
                }
                EXPECT_EQ(missingThings(), std::vector{path}) << what;
            }
        }
    }
}

}  // namespace
