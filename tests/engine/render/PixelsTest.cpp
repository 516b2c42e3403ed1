#include "engine/render/Pixels.h"

#include <gtest/gtest.h>

#include "Prelude.h"
#include "host/shell/Paths.h"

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

TEST(Pixels, AJpegDecodedOnAnyThreadHoldsThePixelsOfTheUsualDecoderAndItsHeadersSize) {
    const std::string file = Files::read(shell::paths::package() + "ipad/bg/bg0.jpg");
    const Image usual = Image::decode(file).value();
    const Size size = jpegSize(file).value();
    ASSERT_EQ(size, Size(usual.width(), usual.height()));

    Image apart(usual.width(), usual.height());
    ASSERT_TRUE(decodeInto(file, apart));
    EXPECT_TRUE(std::equal(usual.data(), usual.data() + usual.width() * usual.height(), apart.data()));

    Image narrower(usual.width() - 1, usual.height());
    EXPECT_FALSE(decodeJpegInto(file, narrower));
    // A file cut short is decoded whole to learn its size, as are other pictures.
    for (const std::string& damaged : {file.substr(0, file.size() / 2), std::string("not a picture")}) {
        EXPECT_FALSE(jpegSize(damaged)) << damaged.size();
    }
}

}  // namespace
