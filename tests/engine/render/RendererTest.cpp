/*
 * Draws small scenes through the shared renderer and reads the pixels back, comparing them with
 * colours and counts worked out by hand. A test puts nodes into the scene, draws a frame and asks
 * about places in design points, with y running up, while the rows of a painted picture run down.
 * Several tests also watch the renderer's own counts of draw calls, quads, pixels or kept
 * pictures, to tell a shortcut from a full drawing that looks the same. The renderer outlives a
 * single test, so some first set its surface, empty its context or note a count to compare with.
 */
#include "host/shell/Paths.h"
#include "support/PixelTest.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace {

using RendererTest = PixelTest;

Image painted(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.at(x, y) = colorAt(x, y);
    }
    return image;
}

TEST_F(RendererTest, APictureIsDrawnUprightStretchedAndFlipped) {
    // Red fills the upper left quarter. Stretched from 20 to 100 points, it covers x from 0 to 50
    // and y from 50 to 100.
    const Image corner = painted(20, 20, [](int x, int y) { return x < 10 && y < 10 ? kRed : kBlue; });
    auto* sprite = put(Sprite::create(save(corner, "corner.png")));
    sprite->setContentSize({100, 100});
    shoot();
    EXPECT_TRUE(shows({0, 99}, kRed));
    EXPECT_TRUE(shows({99, 0}, kBlue));
    // The first point past the right edge, still the black ground.
    EXPECT_TRUE(shows({100, 0}, kBlack));

    sprite->setFlippedY(true);
    shoot();
    EXPECT_TRUE(shows({0, 0}, kRed));
}

TEST_F(RendererTest, PaintMeetsTheGroundAsItShould) {
    const struct {
        const char* name;
        Color picture;
        int opacity;
        Paint paint;
        Color result;
    } cases[] = {
        {"opaque", kRed, 255, {}, kRed},
        {"faded", kRed, 128, {}, {128, 0, 100}},
        {"translucent file", kRed.withAlpha(128), 255, {}, {128, 0, 100}},
        {"additive", kRed, 128, {Blend::Additive}, {128, 0, 200}},
        {"multiplied", {255, 255, 128}, 255, {Blend::Multiply}, {0, 0, 100}},
        {"grey", kGreen, 255, {.grey = true}, {182, 182, 182}},
    };
    // The results follow from this ground. Faded red at 128 leaves 200 * 127 / 255, about 100, of
    // the blue; additive leaves all 200 of it; multiplying by 128 gives 200 * 128 / 255, about
    // 100.
    put(ColorLayer::create({0, 0, 200}));
    auto* sprite = put(Sprite::create());
    for (const auto& [name, picture, opacity, paint, result] : cases) {
        // A large picture has a page of its own, and is not blended when it is opaque.
        for (const int side : {10, 500}) {
            // Images hold premultiplied colours, so red at alpha 128 is stored as 128, 0, 0, 128.
            // Left at 255 it would come out too bright once blended.
            const Color premultiplied = tinted(picture, {picture.a, picture.a, picture.a});
            // The name carries both case and size, so that no picture is written over another's
            // file.
            sprite->setPicture(save(Image(side, side, premultiplied), fmt::format("{} {}.png", name, side)));
            sprite->setOpacity(opacity);
            sprite->setBlend(paint.blend);
            sprite->setGrey(paint.grey);
            shoot();
            EXPECT_TRUE(shows({5, 5}, result)) << name << ", " << side;
        }
    }
}

TEST_F(RendererTest, ManyDifferentPicturesAndTextShareOneDrawCall) {
    // Starts without the pages that earlier tests filled, which could spread these pictures over
    // several pages and so over several draw calls.
    Renderer::shared().releaseContext();
    // Each picture covers the one before it except for a column one point wide, so the check at x
    // = i sees picture i and no other.
    for (int i = 0; i < 120; ++i) put(Sprite::create(plain(140, 150, {i * 2, 0, 0})), {i, 0});
    put(Label::create("Score 120", {.outline = {kBlue, 2}}), {0, 160});
    shoot();
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);
    for (int i = 0; i < 120; ++i) EXPECT_TRUE(shows({i, 0}, {i * 2, 0, 0}));
}

TEST_F(RendererTest, PicturesSurviveTheAtlasOverflowing) {
    // These two stay in the scene throughout and must keep their pixels while the third sprite's
    // pictures push others out.
    put(Sprite::create(plain(500, 500, kBlue)));
    put(Sprite::create(plain(10, 10, kGreen)));
    auto* passing = put(Sprite::create(), {50, 50});
    // With a page of their own, and on shared ones. The first comes back after it has been dropped.
    for (const auto& [side, count] : {std::pair{1024, 20}, {256, 120}}) {
        const TexturePtr first = plain(side, side, {0, 0, 0});
        // One step more than there are colours: at i = count the red is 0 again, and the very
        // texture of the first step returns.
        for (int i = 0; i <= count; ++i) {
            const int red = i % count * 2;
            passing->setTexture(red == 0 ? first : plain(side, side, {red, 0, 0}));
            shoot();
            ASSERT_TRUE(shows({5, 5}, kGreen));
            ASSERT_TRUE(shows({25, 25}, kBlue));
            ASSERT_TRUE(shows({55, 55}, {red, 0, 0}));
        }
    }
}

TEST_F(RendererTest, MorePicturesThanTheSharedPageHoldsShowInOneFrameAndTheNext) {
    // Each picture leaves a strip two points wide of the one before it, so every one of the 90 has
    // a place where it must show.
    for (int i = 0; i < 90; ++i) put(Sprite::create(plain(250, 250, {i * 2, 100, 0})), {i * 2.0f, 0});
    // The second frame starts from whatever the first left on the pages, so a picture lost in the
    // overflow would show there.
    for (int frame = 0; frame < 2; ++frame) {
        shoot();
        for (int i = 0; i < 90; ++i) ASSERT_TRUE(shows({i * 2.0f, 5}, {i * 2, 100, 0})) << "frame " << frame;
    }
}

TEST_F(RendererTest, APictureOnTheLargerPageOfOneNoLongerDrawnHasCleanEdges) {
    auto* sprite = put(Sprite::create(plain(300, 300, {255, 255, 255})));
    shoot();
    sprite->removeFromParent();
    // Enough frames without the white picture for its page to be given to another.
    for (int frame = 0; frame < 12; ++frame) shoot();
    // Magnified, so that the last pixels sample past the picture's edge.
    put(Sprite::create(plain(280, 280, kBlue)), {-250, 30})->setContentSize({420, 420});
    shoot();
    // The picture is magnified 1.5 times and spans x from -250 to 170 and y from 30 to 450. White
    // left on the page from the larger picture would bleed into its last column or row, which are
    // looked at here, and the point just outside must stay black.
    EXPECT_TRUE(shows({169, 100}, kBlue));
    EXPECT_TRUE(shows({100, 30}, kBlue));
    EXPECT_TRUE(shows({170, 100}, kBlack));
}

TEST_F(RendererTest, LargePanelsWithOpaqueMiddlesLeaveNoSeamOrHoleInTheBackground) {
    Renderer::shared().setSurface(700, 700, {700, 700});
    put(Sprite::create(plain(700, 700, kBlue)));
    // A clear border of 15 pixels leaves an opaque middle of 470 x 470, its upper 235 rows red and
    // its lower 235 green.
    const auto panel = std::make_shared<Texture>(painted(500, 500, [](int x, int y) {
        return std::min({x, y, 499 - x, 499 - y}) < 15 ? Color{0, 0, 0, 0} : y < 250 ? kRed : kGreen;
    }));
    put(Sprite::create(panel), {20, 20});
    shoot();
    // At 20 points plus the border the middle starts at 35, green from 35 to 270 and red above it.
    // Exact counts show that the cut background neither peeps through nor falls short.
    EXPECT_EQ(countPixels({35, 35, 470, 235}, kGreen), 470 * 235);
    EXPECT_EQ(countPixels({35, 270, 470, 235}, kRed), 470 * 235);
    EXPECT_EQ(countPixels({0, 0, 700, 700}, kBlue), 700 * 700 - 470 * 470);

    // The same panel again, now over the first and at fractions of a pixel, where the edges of cut
    // parts round differently. A seam between them would let the black ground through.
    put(Sprite::create(panel), {150.3f, 150.5f})->setScale(0.93f);
    shoot();
    EXPECT_EQ(countPixels({0, 0, 700, 700}, kBlack), 0);
    // At 0.93 the green half is opaque from about 164 to 601 across and 164 to 383 up, so this
    // rectangle lies well within it.
    EXPECT_EQ(countPixels({170, 170, 420, 200}, kGreen), 420 * 200);
}

TEST_F(RendererTest, WhatSmallOpaqueTilesCoverIsCutAwayBeneathThemAndNothingElse) {
    Renderer::shared().setSurface(700, 700, {700, 700});
    put(Sprite::create(plain(700, 700, kBlue)));
    put(Sprite::create(plain(500, 500, kGreen)), {20, 20});
    // Rounded corners, and a clear lip along the bottom that a box turned upside down would not leave out.
    const auto tile = std::make_shared<Texture>(painted(50, 60, [](int x, int y) {
        // How far the pixel lies outside the square from 8 to 41; beyond a distance of 8 it is
        // clear, which rounds the corners of the upper 50 rows. The ten rows below them are clear
        // throughout.
        const int dx = std::max({0, 8 - x, x - 41}), dy = std::max({0, 8 - y, y - 41});
        return y >= 50 || dx * dx + dy * dy > 64 ? Color{0, 0, 0, 0} : kRed;
    }));
    for (int i = 0; i < 64; ++i) put(Sprite::create(tile), {30.5f + 80.3f * (i % 8), 25.25f + 80.6f * (i / 8)});
    shoot();
    EXPECT_EQ(countPixels({0, 0, 700, 700}, kBlack), 0);
    // The first tile starts at 30.5, 25.25, and its lip reaches up to 35.25. The first two points
    // lie in the lip and must show the green beneath, the third in the red.
    EXPECT_TRUE(shows({31, 26}, kGreen));
    EXPECT_TRUE(shows({55, 30}, kGreen));
    EXPECT_TRUE(shows({55, 50}, kRed));
}

TEST_F(RendererTest, PicturesMadeAheadAreThoseInTheirFiles) {
    // Asked for together, as a screen that opens does, and drawn in the other order.
    drawFrame();
    const std::string folder = shell::paths::package() + "ipad/";
    const std::vector<std::string> files{folder + "spines/mrbx.png", folder + "UI/common/public_datc3.png",
                                         folder + "UI/setting/yuyan.png", folder + "UI/setting/anniu.png"};
    std::vector<TexturePtr> textures;
    for (const std::string& file : files) textures.push_back(TextureCache::get(file));
    for (size_t i = files.size(); i-- > 0;) {
        // Decoded here on the test's own thread, as the measure for the pixels made ahead.
        const Image picture = Image::decode(Files::read(files[i])).value();
        const Image& made = textures[i]->pixels();
        ASSERT_EQ(made.byteCount(), picture.byteCount()) << files[i];
        EXPECT_TRUE(std::equal(picture.data(), picture.data() + picture.width() * picture.height(), made.data()))
            << files[i];
    }
}

TEST_F(RendererTest, PixelsMadeAheadForAPictureThatIsNotDrawnGoAfterASecond) {
    // Frames, each with time for the threads that make pixels, until none are left; how many that took.
    const auto framesUntilNoneAhead = [&] {
        int frames = 0;
        // The limit ends the loop if pictures are never let go; the check below 1000 then fails
        // instead of the test hanging.
        for (; Texture::picturesMadeAhead() > 0 && frames < 1000; ++frames) {
            drawFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    };
    drawFrame();
    // Lets go of what earlier tests had made ahead, so that the count of one below is this picture
    // alone.
    framesUntilNoneAhead();
    const Image picture = painted(300, 300, [](int x, int y) { return (x + y) % 3 ? kRed : kBlue; });
    const TexturePtr texture = TextureCache::get(save(picture, "unseen.png"));
    ASSERT_EQ(Texture::picturesMadeAhead(), 1u);
    // Nothing else is asked for meanwhile, as on a screen that stays up.
    const int frames = framesUntilNoneAhead();
    // The second is measured in frames, 60 of them, as each round here sleeps for only about a
    // millisecond.
    EXPECT_GE(frames, 60);
    EXPECT_LT(frames, 1000);

    // Letting go of the pixels made ahead loses nothing: asked for now, they are made again from
    // the file.
    const Image& made = texture->pixels();
    ASSERT_EQ(made.byteCount(), picture.byteCount());
    EXPECT_TRUE(std::equal(picture.data(), picture.data() + picture.width() * picture.height(), made.data()));
}

TEST_F(RendererTest, APictureDamagedWithinIsTransparentAndReported) {
    const std::string path = save(Image(8, 8, kWhite), "damaged.png");
    std::string file = Files::read(path);
    // Flips one bit in the third byte of the compressed data, past the two bytes of zlib's header.
    // The picture's size in IHDR stays whole, so a texture is still handed out and the harm is
    // found only by decoding.
    file[file.find("IDAT") + 6] ^= 0x40;
    Files::write(path, file);
    drawFrame();
    const TexturePtr texture = TextureCache::get(path);
    ASSERT_TRUE(texture);
    const Image& pixels = texture->pixels();
    EXPECT_EQ(pixels.width(), 8);
    EXPECT_TRUE(std::all_of(pixels.data(), pixels.data() + 64, [](Color pixel) { return pixel.a == 0; }));
    EXPECT_EQ(missingThings(), std::vector{path});
}

TEST_F(RendererTest, FineDetailDrawnSmallIsAveragedNotSkipped) {
    const Image stripes = painted(120, 120, [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; });
    // At a third of the size, taking every third column would give white and black by turns.
    // Averaged, every pixel is the mean of both, 127.5 rounded to 128.
    put(Sprite::create(std::make_shared<Texture>(stripes)))->setScale(1.0f / 3);
    shoot();
    EXPECT_EQ(countPixels({0, 0, 40, 40}, {128, 128, 128}), 40 * 40);
}

TEST_F(RendererTest, AFrameInWhichNothingChangedIsNotDrawn) {
    auto* sprite = put(Sprite::create(plain(10, 10, kRed)));
    put(Label::create("Still", {}));
    EXPECT_TRUE(drawFrame());
    EXPECT_FALSE(drawFrame());

    const std::function<void()> changes[] = {
        [&] { sprite->setPositionX(1); },   [&] { sprite->setOpacity(100); },
        [&] { sprite->setGrey(true); },     [&] { sprite->setTexture(plain(10, 10, kBlue)); },
        [&] { sprite->setVisible(false); }, [] { Renderer::shared().invalidate(); },
    };
    // Each change must cause exactly one drawing: the frame after it is skipped again. The changes
    // add up, so hiding the sprite comes after those that must be seen on it.
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(drawFrame());
        EXPECT_FALSE(drawFrame());
    }
}

TEST_F(RendererTest, AStillSubtreeIsDrawnFromAPictureOfItselfThatLooksTheSame) {
    Renderer& renderer = Renderer::shared();
    renderer.setSurface(320, 300, {300, 300});
    put(Sprite::create(plain(300, 300, kBlue)));
    // Soft edges all round, and tiles with clear corners and a see-through middle, at fractions of a pixel.
    const auto panel = std::make_shared<Texture>(painted(220, 220, [](int x, int y) {
        const int edge = std::min({x, y, 219 - x, 219 - y});
        // Premultiplied, so no channel may exceed alpha: at edge 11 this is green 55 with alpha
        // 220.
        return edge < 12 ? Color{0, edge * 5, 0, edge * 20} : Color{0, 90, 20};
    }));
    const auto tile = std::make_shared<Texture>(painted(30, 34, [](int x, int y) {
        const bool corner = std::min(x, 29 - x) + std::min(y, 33 - y) < 4;
        return corner ? kTransparent : x > 10 && x < 20 ? Color{100, 0, 0, 128} : Color{240, 230, 200};
    }));
    auto* board = put(Node::create(), {30, 30});
    board->setKeptAsPicture(true);
    board->add(Sprite::create(panel), {.anchor = anchor::kBottomLeft});
    std::vector<Sprite*> tiles;
    for (int i = 0; i < 36; ++i) {
        tiles.push_back(board->add(Sprite::create(tile), {.at = Vec2{20.3f + 32.4f * (i % 6), 15.6f + 35.2f * (i / 6)},
                                                          .anchor = anchor::kBottomLeft}));
    }
    board->add(Label::create("Stage 7", {.outline = {kBlack, 2}}), {.at = Vec2{110, 230}});

    // Reads the whole design area, so two frames can be compared pixel by pixel, at the same index
    // in both lists.
    const auto everyPixel = [&] {
        std::vector<Color> pixels;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) pixels.push_back(pixel(x, y));
        }
        return pixels;
    };
    // The most that a channel of a pixel differs by. Where the picture's edge is see-through, it is blended twice,
    // which may round the other way.
    const auto difference = [](const std::vector<Color>& a, const std::vector<Color>& b) {
        int most = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            most = std::max({most, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
        }
        return most;
    };
    const auto drawn = [&] {
        // Without this a frame in which nothing changed would be skipped, and the count of quads
        // would be the last frame's.
        renderer.invalidate();
        shoot();
        return renderer.quadsDrawn();
    };
    const int direct = drawn();
    const std::vector<Color> asDrawn = everyPixel();
    int fromPicture = direct;
    // The picture may take a few still frames to be made. The loop ends as soon as fewer quads are
    // drawn, or after four frames, when the check below fails.
    for (int frame = 0; frame < 4 && fromPicture == direct; ++frame) fromPicture = drawn();
    // The 36 tiles alone are more than that, so so few quads can only mean that the board came
    // from its picture.
    ASSERT_LT(fromPicture, 10);
    EXPECT_LE(difference(everyPixel(), asDrawn), 1);

    // A change shows in the very frame it is made, and the picture is made again once all is still.
    tiles[7]->setPositionX(tiles[7]->getPositionX() + 3);
    EXPECT_EQ(drawn(), direct);
    const std::vector<Color> moved = everyPixel();
    // Proves that the moved tile is really in the frame; the old picture drawn again would differ
    // from the first frame by next to nothing.
    EXPECT_GT(difference(moved, asDrawn), 100);
    fromPicture = direct;
    for (int frame = 0; frame < 4 && fromPicture == direct; ++frame) fromPicture = drawn();
    EXPECT_LT(fromPicture, 10);
    EXPECT_LE(difference(everyPixel(), moved), 1);

    // Multiplied over a transparent picture, a colour would come out black.
    board->add(Sprite::create(plain(20, 20, {90, 90, 90})), {.at = Vec2{100, 100}})->setBlend(Blend::Multiply);
    // One more than the four frames in which the picture was made before, and one quad more than
    // `direct`: the board must be drawn piece by piece each time.
    for (int frame = 0; frame < 5; ++frame) ASSERT_GT(drawn(), direct);
}

TEST_F(RendererTest, ThePictureOfASubtreeThatIsGoneGoesWithTheNextFrames) {
    Renderer& renderer = Renderer::shared();
    // Pictures of other tests may still be kept, so only the difference counts.
    const int before = renderer.picturesKept();
    auto* board = put(Node::create());
    board->setKeptAsPicture(true);
    for (int i = 0; i < 20; ++i) board->add(Sprite::create(plain(8, 8, kRed)), {.at = Vec2{10.0f * i, 10}});
    for (int frame = 0; frame < 4; ++frame) {
        // Still frames are needed for the picture to be made, but they must be drawn, so each is
        // asked for anew.
        renderer.invalidate();
        drawFrame();
    }
    ASSERT_EQ(renderer.picturesKept(), before + 1);

    board->removeFromParent();
    Director::shared().step(1.0f / 60);
    for (int frame = 0; frame < 2; ++frame) {
        renderer.invalidate();
        drawFrame();
    }
    EXPECT_EQ(renderer.picturesKept(), before);
}

TEST_F(RendererTest, TheDesignAreaIsLetterboxedAndScissorsFollowIt) {
    struct Window : Node {
        void visit(Renderer& renderer, const DrawState& parent) override {
            renderer.pushScissor({10, 10, 50, 50});
            // Nested scissors intersect: together they leave x from 40 to 60 and y from 10 to 30.
            // Each push needs its pop after the children are drawn, or the cut would reach the
            // nodes that follow.
            renderer.pushScissor({40, 0, 100, 30});
            Node::visit(renderer, parent);
            renderer.popScissor();
            renderer.popScissor();
        }
    };
    Renderer& renderer = Renderer::shared();
    // The scale is the smaller of 300 / 100 and 200 / 100, so 2. The design area is 200 pixels
    // wide, with (300 - 200) / 2 = 50 left free on each side.
    renderer.setSurface(300, 200, {100, 100});
    EXPECT_EQ(renderer.toDesign({50, 0}), Vec2(0, 100));
    EXPECT_EQ(renderer.toPixel({100, 0}), Vec2(250, 200));

    put(make<Window>())->add(ColorLayer::create(kRed));
    shoot();
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kRed), 40 * 40);
    // The 20 x 20 points that the scissors leave start at 40, 10, which is 80, 20 in pixels from
    // the corner of the design area.
    EXPECT_EQ(countPixels({80, 20, 40, 40}, kRed), 40 * 40);
}

TEST_F(RendererTest, ANineSliceStretchesAllButItsBorders) {
    const Image frame = painted(30, 30, [](int x, int y) { return y < 4 ? kRed : x < 8 ? kGreen : kBlue; });
    auto* slice = put(NineSlice::create(save(frame, "frame.png"), {150, 120}));
    // The insets hold the four red rows and eight green columns within the borders, which keep
    // their size. Of 150 x 120 that leaves 150 * 4 red, 8 * 116 green and 142 * 116 blue.
    slice->setCapInsets({10, 6, 10, 10});
    shoot();
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kRed), 150 * 4);
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kGreen), 8 * 116);
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kBlue), 142 * 116);
}

TEST_F(RendererTest, ATargetCutsAPictureToAMaskAndSavesIt) {
    const Image upperHalf = painted(20, 20, [](int, int y) { return y < 10 ? kWhite : kTransparent; });
    auto* mask = Sprite::create(std::make_shared<Texture>(upperHalf));
    auto* icon = Sprite::create(plain(20, 20, kRed));
    // The mask goes first and writes its own alpha into the target; the icon after it is kept only
    // where that alpha is. In the other order the icon would have nothing to be cut by.
    mask->setBlend(Blend::Replace);
    icon->setBlend(Blend::Masked);
    for (Sprite* sprite : {mask, icon}) sprite->setPosition({10, 10});
    auto* target = RenderTarget::create({20, 20});
    target->capture({mask, icon});

    put(ColorLayer::create(kBlue));
    put(Sprite::create(target->saveToFile("icon.png")));
    shoot();
    EXPECT_TRUE(shows({10, 15}, kRed));
    EXPECT_TRUE(shows({10, 5}, kBlue));
    // A file that cannot be written gives an empty path.
    EXPECT_EQ(target->saveToFile("no/such/folder.png"), "");
}

}  // namespace

TEST_F(RendererTest, AFrameDrawnOnlyWhereItChangedLooksAsTheWholeFrameWould) {
    Renderer& renderer = Renderer::shared();
    // Letterboxed, so that the parts lie off the surface's origin.
    renderer.setSurface(320, 300, {300, 300});
    put(Sprite::create(std::make_shared<Texture>(painted(300, 300, [](int x, int y) {
        // Neighbouring pixels differ, so a part drawn a pixel off would show against the whole
        // frame.
        return Color{x % 256, y % 256, 90};
    }))));
    const auto soft = std::make_shared<Texture>(painted(40, 40, [](int x, int y) {
        const int edge = std::min({x, y, 39 - x, 39 - y});
        return Color{uint8_t(edge * 10), 0, 0, uint8_t(std::min(255, edge * 25))};
    }));

    auto* board = put(Node::create(), {20, 150});
    board->setKeptAsPicture(true);
    std::vector<Sprite*> tiles;
    for (int i = 0; i < 20; ++i) {
        tiles.push_back(board->add(Sprite::create(soft), {.at = Vec2{10.5f + 25 * (i % 10), 10.25f + 45 * (i / 10)}}));
    }
    auto* mask = Sprite::create(soft);
    auto* clipped = put(ClippingNode::create(mask), {200, 60});
    clipped->setAlphaThreshold(0.5f);
    auto* inside = clipped->add(Sprite::create(plain(30, 30, kGreen)));
    auto* glow = put(Sprite::create(soft), {100, 60});
    glow->setBlend(Blend::Additive);
    auto* front = put(Sprite::create(plain(25, 25, kBlue)), {60, 40});
    auto* behind = put(Sprite::create(plain(25, 25, kRed)), {70, 50});

    // Each comes back in the next round, so that each round changes as much.
    int round = 0;
    const std::vector<std::function<void()>> changes = {
        [&] {
            inside->setPosition(inside->getPosition() + Vec2{3.3f, 1.7f});
        },
        [&] { glow->setOpacity(glow->getOpacity() == 120 ? 255 : 120); },
        [&] { front->setZ(5 - front->getZ()); },
        [&] { tiles[13]->setPositionX(tiles[13]->getPositionX() + 0.4f); },
        [&] { mask->setScale(mask->getScale() == 1 ? 1.3f : 1); },
        [&] { behind->setVisible(false); },
        [&] { glow->setRotation(30 - glow->getRotation()); },
        [&] { clipped->setInverted(round % 2 == 0); },
        [&] { behind->setVisible(true); },
        [] {},
    };
    const int all = 300 * 300;
    shell::Window& window = host().window();
    // Where buffers take turns, each frame is drawn over the one drawn so many frames before it; over one older than
    // the changes kept, whole.
    for (const auto& [buffers, fewestInParts] : {std::pair{1, 20}, {2, 16}, {3, 14}, {5, 0}}) {
        window.drawInTurns(buffers);
        renderer.invalidate();
        int inParts = 0;
        // Counts in the outer `round`, as the change that inverts the clipping reads it: inverted
        // in rounds 0 and 2, not in round 1.
        for (round = 0; round < 3; ++round) {
            for (size_t change = 0; change < changes.size(); ++change) {
                changes[change]();
                // Told before the frame is drawn, since the age of the buffer decides how many
                // past changes must be drawn again along with the new one.
                renderer.setSurfaceAge(window.bufferAge());
                // The last change does nothing, so its frame is skipped; nothing is presented then
                // and the buffers keep their turn.
                if (!drawFrame()) continue;
                const Image drawn = renderer.readFrame();
                if (renderer.pixelsDrawn() < all) ++inParts;
                // Read only after the frame drawn in parts has been copied out, so that drawing it
                // whole cannot alter what is compared.
                const Image whole = renderer.readWholeFrame();
                ASSERT_EQ(std::memcmp(drawn.data(), whole.data(), drawn.byteCount()), 0)
                    << "change " << change << " of round " << round << " in " << buffers << " buffers";
                window.present();
            }
        }
        // Three rounds with nine real changes give at most 27 frames. The more buffers take turns,
        // the more old changes each frame must make up for, so fewer are expected in parts; with
        // five, none.
        if (fewestInParts > 0) {
            EXPECT_GT(inParts, fewestInParts) << buffers << " buffers";
        } else {
            EXPECT_EQ(inParts, 0) << buffers << " buffers";
        }
    }
    // The window belongs to the host and not to this test, so it goes back to a single buffer.
    window.drawInTurns(1);
}
