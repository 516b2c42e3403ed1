/*
 * Draws effects on a black screen of 200 by 200 and counts or samples the pixels. Tests place
 * nodes with put(), let time pass where it matters, and call shoot() before they look, since the
 * pixels come from the last shot. Pictures and particle files are written by the tests themselves,
 * so each expected area can be worked out from the sizes given here.
 */
#include "support/PixelTest.h"

namespace {

using EffectsTest = PixelTest;

ShapeNode* rectangle(const Rect& rect) {
    auto* shape = ShapeNode::create();
    shape->fillRect(rect);
    return shape;
}

TEST_F(EffectsTest, ClippingNestsInvertsAndEndsWithItsNode) {
    auto* outer = put(ClippingNode::create(rectangle({0, 0, 100, 100})));
    // Inverted, each shape is a hole. The first leaves x from 50 to 100 of the outer square for
    // red, the second x from 0 to 20 for green.
    for (const auto& [hole, color] : {std::pair{Rect(0, 0, 50, 200), kRed}, {Rect(20, 0, 180, 200), kGreen}}) {
        auto* inner = outer->add(ClippingNode::create(rectangle(hole)));
        inner->setInverted(true);
        inner->add(ColorLayer::create(color));
    }
    // This layer lies outside the outer square, so its 100 pixels show that the clipping ended
    // with its node.
    put(ColorLayer::create(kBlue, {10, 10}), {150, 150});
    shoot();
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kRed), 50 * 100);
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kGreen), 20 * 100);
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kBlue), 10 * 10);
}

TEST_F(EffectsTest, AStencilPictureClipsByItsAlphaBelowAThresholdOfOne) {
    Image dot(20, 20);
    dot.at(5, 5) = kWhite;
    auto* clip = put(ClippingNode::create(Sprite::create(std::make_shared<Texture>(dot))), {50, 50});
    // Moved back by the clip's own position, the layer covers the whole screen, so the stencil
    // alone limits what is red.
    clip->add(ColorLayer::create(kRed), {.at = Vec2(-50, -50)});
    shoot();
    // At the default threshold the alpha is ignored and the full 20 by 20 picture clips. Once the
    // threshold is below one, only the single opaque pixel lets red through.
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kRed), 20 * 20);

    clip->setAlphaThreshold(0.1f);
    shoot();
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kRed), 1);
}

TEST_F(EffectsTest, ProgressFillsFromItsOwnSide) {
    using enum ProgressBar::Fill;
    // A quarter of the bar, 2500 pixels, for each direction, with y running upwards. The round
    // fills start at the top centre, so clockwise takes the upper right quarter.
    const std::pair<ProgressBar::Fill, Rect> quarters[] = {
        {LeftToRight, {0, 0, 25, 100}},  {RightToLeft, {75, 0, 25, 100}}, {BottomToTop, {0, 0, 100, 25}},
        {TopToBottom, {0, 75, 100, 25}}, {Clockwise, {50, 50, 50, 50}},   {Anticlockwise, {0, 50, 50, 50}},
    };
    auto* bar = put(ProgressBar::create(save(Image(100, 100, kRed), "bar.png")));
    bar->setPercentage(250);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->run(progressTo(0.5f, 25));
    wait(0.25f);
    // Halfway from 100 to 25 is 62.5; the tolerance allows for the length of a frame.
    EXPECT_NEAR(bar->getPercentage(), 62.5f, 3);
    wait(0.5f);

    for (const auto& [fill, area] : quarters) {
        bar->setFill(fill);
        shoot();
        EXPECT_EQ(countPixels(area, kRed), 2500) << static_cast<int>(fill);
        // Equal counts in the area and on the whole screen prove that nothing is drawn elsewhere.
        EXPECT_EQ(countPixels({0, 0, 200, 200}, kRed), 2500) << static_cast<int>(fill);
    }
}

TEST_F(EffectsTest, AStreakTrailsBehindItsNodeAndFadesAway) {
    auto* streak = put(MotionStreak::create(save(Image(4, 4, kRed), "streak.png"), {.fadeSeconds = 1}), {0, 100});
    streak->run(moveTo(0.5f, {180, 100}));
    wait(0.5f);
    shoot();
    // The node passed x = 30 after about 0.08 seconds, so the trail there is some 0.42 seconds
    // old: dimmer than at 160, but not yet gone after a fade of 1 second.
    EXPECT_GT(pixel(160, 105).r, pixel(30, 105).r);
    EXPECT_GT(pixel(30, 105).r, 100);
    EXPECT_TRUE(shows({100, 115}, kBlack));

    // Longer than the fade, so even the newest piece of the trail has vanished.
    wait(1.1f);
    shoot();
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kBlack), 200 * 200);
}

class ParticleTest : public PixelTest {
protected:
    /// Twenty red squares a second, each standing still for a second.
    std::string writeEffect(std::string_view moreEntries = "") {
        // The picture has to exist beside the plist, which names it without a folder. Twenty
        // particles at most, living one second, give the rate of 20 a second, and the finish size
        // of -1 keeps the start size of 10.
        save(Image(4, 4, kRed), "spark.png");
        Files::write("sparks.plist", fmt::format(R"(<?xml version="1.0"?><plist version="1.0"><dict>
            <key>maxParticles</key><integer>20</integer> <key>particleLifespan</key><real>1</real>
            <key>startParticleSize</key><real>10</real> <key>finishParticleSize</key><real>-1</real>
            <key>textureFileName</key><string>spark.png</string> {}</dict></plist>)",
                                                 moreEntries));
        return home() + "sparks.plist";
    }
};

TEST_F(ParticleTest, ABurstEmitsForItsDurationAndRemovesItselfAfterItsLastParticle) {
    // The reference is weak so that the system can free itself.
    const WeakRef<ParticleSystem> burst =
        put(ParticleSystem::create(writeEffect("<key>duration</key><real>0.5</real>")));
    burst->setRemoveWhenFinished(true);
    wait(0.9f);
    // Half a second at 20 a second makes 10 particles, and at 0.9 none has reached its age of 1.
    // The last, born near 0.5, lives until about 1.5, so the node exists at 1.3 and is gone at
    // 1.6.
    EXPECT_NEAR(burst->getParticleCount(), 10, 1);
    wait(0.4f);
    ASSERT_TRUE(burst);
    wait(0.3f);
    EXPECT_FALSE(burst);
}

TEST_F(ParticleTest, ParticlesStayBehindUnlessTheEmitterCarriesThem) {
    auto* trail = put(ParticleSystem::create(writeEffect()), {20, 20});
    wait(0.2f);
    trail->setPosition({150, 150});
    shoot();
    // All particles were born at the same point, so they overlap in one square of 10 by 10 that
    // stays where it was when the emitter moves.
    EXPECT_EQ(countPixels({15, 15, 10, 10}, kRed), 100);

    trail->setCarriesParticles(true);
    shoot();
    EXPECT_TRUE(shows({20, 20}, kBlack));
    EXPECT_TRUE(shows({150, 150}, kRed));
}

TEST_F(ParticleTest, ParticlesFlyAtTheirAngleAndFall) {
    auto* fountain = put(ParticleSystem::create(writeEffect(R"(<key>angle</key><real>180</real>
        <key>speed</key><real>200</real> <key>gravityy</key><real>-400</real>)")),
                         {190, 190});
    // One frame of 0.06 seconds is just long enough for one particle, as they come every 0.05.
    frame(0.06f);
    fountain->stopEmitting();
    wait(0.5f);
    shoot();
    // After half a second it has flown 200 * 0.5 = 100 to the left and fallen 400 * 0.5² / 2 = 50,
    // from (190, 190) to about (90, 140). The square of 10 covers the small error in its age.
    EXPECT_TRUE(shows({90, 139}, kRed));
}

TEST_F(ParticleTest, ADamagedFileMakesNoNodeAndIsReported) {
    // The key is never closed, so the XML is malformed. Earlier reports are cleared next, so the
    // list holds this file alone.
    const std::string file = writeEffect("<key>cut off");
    forgetMissingThings();
    EXPECT_EQ(ParticleSystem::create(file), nullptr);
    EXPECT_EQ(missingThings(), std::vector{file});
}

}  // namespace
