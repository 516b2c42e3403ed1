/*
 * Builds small draw lists and checks the pixel rectangles reported as changed between two of them.
 * Quads are given in design points, 100 x 50, and rectangles in viewport pixels, 200 x 100, so
 * each coordinate doubles on the way. The first test asks another question, whether opaque quads
 * alone fill a rectangle, and the last feeds DamageParts directly. Changed parts may be merged, so
 * the checks mostly ask for cover and a bounded area instead of exact rectangles.
 */
#include "engine/render/Damage.h"

#include <gtest/gtest.h>

#include "Prelude.h"

namespace {

constexpr PixelRect kViewport{0, 0, 200, 100};

Quad square(float x, float y, float side, Color color = {255, 255, 255}) {
    return makeQuad(Affine{}, {x, y, side, side}, color);
}

// In design points of half the viewport's pixels, so that rounding out shows.
DrawList listOf(const std::vector<Quad>& quads, const Material& material = {.scissor = kViewport}) {
    DrawList list{.viewport = kViewport, .designSize = {100, 50}};
    for (const Quad& quad : quads) list.add(material, quad);
    return list;
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// One part alone must hold the whole rectangle; two parts that hold half of it each do not count.
bool covered(const std::vector<PixelRect>& parts, const PixelRect& rect) {
    return std::ranges::any_of(parts, [&](const PixelRect& part) { return contains(part, rect); });
}

long areaOf(const std::vector<PixelRect>& parts) {
    long area = 0;
    // Pixels shared by two parts count twice, as they would be drawn twice.
    for (const PixelRect& part : parts) area += long(part.width) * part.height;
    return area;
}

std::vector<Quad> row(int count) {
    std::vector<Quad> quads;
    for (int i = 0; i < count; ++i) quads.push_back(square(float(i), 10, 4, {i, 0, 0}));
    return quads;
}

TEST(Damage, OnlyOpaqueQuadsThatSurelyFillEveryPixelSpareTheClearing) {
    const Material opaque{.blend = Blend::Replace, .scissor = kViewport};
    const auto box = [](float left, float right) { return makeQuad(Affine{}, {left, 0, right - left, 50}, kWhite); };
    // A turn of about two degrees. The quad still reaches well past the rectangle asked about, so
    // it is refused for its slant and not for a gap.
    const Affine turned{.a = 0.999f, .b = 0.04f, .c = -0.04f, .d = 0.999f};
    struct Case {
        const char* what;
        DrawList list;
        PixelRect rect;
        bool filled;
    };
    const Case cases[] = {
        {"one over all", listOf({box(0, 100)}, opaque), kViewport, true},
        {"two that meet", listOf({box(0, 30), box(30, 100)}, opaque), kViewport, true},
        {"two with a pixel between", listOf({box(0, 30), box(30.5f, 100)}, opaque), kViewport, false},
        {"beside the gap", listOf({box(0, 30), box(30.5f, 100)}, opaque), {62, 0, 100, 100}, true},
        // 10.25 points are 20.5 pixels: the edge runs through the centres of a column, which GL may or may not fill.
        {"an edge through pixel centres", listOf({box(10.25f, 100)}, opaque), {20, 0, 10, 10}, false},
        {"past that column", listOf({box(10.25f, 100)}, opaque), {21, 0, 10, 10}, true},
        {"blended", listOf({box(0, 100)}), kViewport, false},
        {"turned", listOf({makeQuad(turned, {-10, -10, 120, 70}, kWhite)}, opaque), {50, 30, 20, 20}, false},
        {"scissored away", listOf({box(0, 100)}, {.blend = Blend::Replace, .scissor = {0, 0, 100, 100}}), kViewport,
         false},
        {"masked", listOf({box(0, 100)}, {.blend = Blend::Replace, .stencil = {.testedBits = 1}, .scissor = kViewport}),
         kViewport, false},
    };
    for (const Case& c : cases) EXPECT_EQ(filledWithoutBlending(c.list, c.rect), c.filled) << c.what;
}

TEST(Damage, CoversWhatMovedWhereItWasAndWhereItIs) {
    const DrawList before = listOf({square(0, 0, 100), square(10.25f, 10, 5), square(80, 30, 5)});
    EXPECT_TRUE(damageBetween(before, before).empty());

    const DrawList after = listOf({square(0, 0, 100), square(20, 10, 5), square(80, 30, 5)});
    const auto parts = damageBetween(before, after);
    // Rounded out to whole pixels: 10.25 points are 20.5 pixels.
    EXPECT_TRUE(covered(parts, {20, 20, 11, 10}));
    EXPECT_TRUE(covered(parts, {40, 20, 10, 10}));
    EXPECT_FALSE(covered(parts, {160, 60, 10, 10})) << "what stood still is not drawn again";
    // The two places need 11 * 10 + 10 * 10 = 210 pixels, and one rectangle around both 30 * 10 =
    // 300, so the parts may be merged or apart and stay below 480.
    EXPECT_LT(areaOf(parts), 40 * 12);
}

TEST(Damage, FindsWhatWasAddedOrTakenAwayAmongManyAlike) {
    std::vector<Quad> quads = row(60);
    const DrawList before = listOf(quads);
    quads.insert(quads.begin() + 30, square(50, 40, 2));
    // The quad taken away stands at x = 5, pixels 10 to 18. It lies before the insertion, so its
    // index has not moved.
    quads.erase(quads.begin() + 5);
    const auto parts = damageBetween(before, listOf(quads));
    EXPECT_TRUE(covered(parts, {100, 80, 4, 4}));
    EXPECT_TRUE(covered(parts, {10, 20, 8, 8}));
    // Only those two: the quads after each are found again, one place further on or back.
    EXPECT_LE(areaOf(parts), 4 * 4 + 8 * 8 + 64 * 64);
    // Quad 30 of the row starts at pixel 60. The area alone would not tell that it was left out,
    // as the whole row is only 126 * 8 = 1008 pixels.
    EXPECT_FALSE(covered(parts, {60, 20, 8, 8}));
}

TEST(Damage, AQuadChangedOnlyInHowItIsDrawnCounts) {
    const std::vector<Quad> quads = {square(10, 10, 5)};
    const DrawList before = listOf(quads);
    const struct {
        const char* name;
        Material material;
    } cases[] = {
        {"blend", {.blend = Blend::Additive, .scissor = kViewport}},
        {"page", {.page = 7, .scissor = kViewport}},
        {"scissor", {.scissor = {0, 0, 30, 100}}},
        {"mask", {.stencil = {.testedBits = 1, .expected = 1}, .scissor = kViewport}},
    };
    // The quad reaches from pixel 20 to 30, so even the narrower scissor cuts nothing off it; a
    // different material is enough to count.
    for (const auto& [name, material] : cases) {
        EXPECT_TRUE(covered(damageBetween(before, listOf(quads, material)), {20, 20, 10, 10})) << name;
    }
}

TEST(Damage, AMaskClearedAnewChangesEverything) {
    const DrawList before = listOf({square(10, 10, 5)});
    DrawList after = before;
    // The new batch brings no quads and only clears a stencil bit. The quads are equal in both
    // lists, and still the whole viewport is expected.
    after.batches.insert(after.batches.begin(), Batch{.clearedStencilBit = 1});
    const auto parts = damageBetween(before, after);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], kViewport);
}

TEST(Damage, ManyScatteredChangesBecomeAFewPartsThatHoldThemAll) {
    DamageParts damage;
    std::vector<PixelRect> added;
    for (int i = 0; i < 40; ++i) {
        added.push_back({(i * 37) % 190, (i * 53) % 90, 3 + i % 5, 2 + i % 3});
        damage.add(added.back());
    }
    EXPECT_LE(damage.parts().size(), DamageParts::kMostParts);
    for (const PixelRect& rect : added) EXPECT_TRUE(covered(damage.parts(), rect));

    DamageParts near;
    near.add({0, 0, 10, 10});
    // Joined they take 22 * 10 = 220 pixels against 200 apart, so one pass less costs 20 pixels
    // more.
    near.add({12, 0, 10, 10});
    EXPECT_EQ(near.parts().size(), 1u) << "two passes cost more than the gap between them";
}

}  // namespace
