/*
 * Checks that a sprite takes its size from its picture, that unusable pictures are reported, that
 * textures are shared, and that frame animations advance. The fixture makes the test's home folder
 * the package root and saves a 40 by 20 picture there, so tests can name it without a path. Other
 * pictures have other sizes, so a width tells which one is showing.
 */
#include <filesystem>

#include "support/StageTest.h"

namespace {

class SpriteTest : public StageTest {
protected:
    SpriteTest() {
        Files::setPackageRoot(home());
        forgetMissingThings();
        Image(40, 20, kWhite).savePng(home() + "wide.png");
    }
};

TEST_F(SpriteTest, TakesItsPicturesSizeAgainWithEachNewPicture) {
    Image(10, 30, kWhite).savePng(home() + "tall.png");
    auto* sprite = Sprite::create("wide.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));

    sprite->setContentSize({300, 300});
    sprite->setPicture("tall.png");
    EXPECT_EQ(sprite->getContentSize(), Size(10, 30));
}

TEST_F(SpriteTest, AMissingOrDamagedPictureGivesAnEmptySpriteAndIsReported) {
    // Cut short within its header: one cut further on keeps its size, and is found damaged when it is drawn.
    Files::write("cut.png", Files::read("wide.png").substr(0, 20));
    Files::write("noise.jpg", "not a picture");
    // "Wide.png" differs from the saved name only in case and must still count as missing, even on
    // a disk that ignores case.
    const std::vector<std::string> files{"Wide.png", "cut.png", "noise.jpg"};
    for (const std::string& file : files) EXPECT_EQ(Sprite::create(file)->getContentSize(), Size()) << file;
    EXPECT_EQ(missingThings(), files);
}

TEST_F(SpriteTest, PicturesAreSharedByResolvedPathSoAThemeShadowsThem) {
    const TexturePtr base = TextureCache::get("wide.png");
    EXPECT_EQ(TextureCache::get(home() + "wide.png"), base);

    std::filesystem::create_directory(home() + "green");
    Image(8, 8, kWhite).savePng(home() + "green/wide.png");
    Files::setSearchPaths({"green"});
    EXPECT_EQ(Sprite::create("wide.png")->getPicturePath(), home() + "green/wide.png");
    Files::setSearchPaths({});
    // The theme's picture has its own resolved path, so it did not displace this one.
    EXPECT_EQ(TextureCache::get("wide.png"), base);
}

TEST_F(SpriteTest, AFrameAnimationShowsEachPictureInTurnAndStaysOnTheLast) {
    Image(8, 8, kWhite).savePng(home() + "small.png");
    auto* sprite = stage()->add(Sprite::create());
    sprite->run(animateFrames({"wide.png", "small.png"}, 0.2f));
    wait(0.1f);
    EXPECT_EQ(sprite->width(), 40);
    // By now 1.1 seconds have passed and the animation is over.
    wait(1);
    EXPECT_EQ(sprite->width(), 8);
}

}  // namespace
