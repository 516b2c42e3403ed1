/*
 * Cuts one quad around lists of holes and samples points all over its area, to see that the parts
 * leave out the holes and nothing else. Each list is tried with no double drawing allowed and with
 * some, and only the first forbids overlap. The texture coordinates of the parts are checked as
 * well.
 */
#include "engine/render/QuadCutting.h"

#include <gtest/gtest.h>

#include "Prelude.h"

namespace {

Quad whole(Box box) {
    return makeQuad(Affine{}, {box.low.x, box.low.y, box.high.x - box.low.x, box.high.y - box.low.y}, {});
}

bool inside(Vec2 point, const Box& box) {
    return point.x > box.low.x && point.x < box.high.x && point.y > box.low.y && point.y < box.high.y;
}

// A grid of holes such as a board's tiles leave, with gaps of a few points between them.
std::vector<Box> tileHoles() {
    std::vector<Box> holes;
    for (int i = 0; i < 30; ++i) {
        // The gaps are 20.25 - 16 = 4.25 points across and 21.5 - 17.5 = 4 down, and the last hole
        // ends at 121.75, 106.5, within the area of 128 x 112.
        const Vec2 low{4.5f + 20.25f * float(i % 6), 3 + 21.5f * float(i / 6)};
        holes.push_back({low, low + Vec2{16, 17.5f}});
    }
    return holes;
}

TEST(QuadCutting, ThePartsCoverAllThatTheHolesLeaveAndOverlapOnlyWhereAllowed) {
    const Box area{{0, 0}, {128, 112}};
    const struct {
        const char* name;
        std::vector<Box> holes;
    } cases[] = {
        {"one in the middle", {{{30, 20}, {90, 70}}}},
        {"beyond the edges, and overlapping", {{{-10, 50}, {60, 130}}, {{40, -5}, {140, 60}}, {{50, 40}, {70, 80}}}},
        {"a grid of tiles", tileHoles()},
    };
    for (const auto& [name, holes] : cases) {
        for (const float twiceDrawn : {0.0f, 1024.0f}) {
            const std::vector<Quad> parts = partsOutside(whole(area), holes, twiceDrawn);
            int drawnTwice = 0;
            // Samples end in .125 or .625, while the edges of the holes lie on quarters, so no
            // sample falls on one, where `inside` is false on both sides.
            for (float y = 0.125f; y < area.high.y; y += 0.5f) {
                for (float x = 0.125f; x < area.high.x; x += 0.5f) {
                    const Vec2 point{x, y};
                    const auto drawn =
                        std::ranges::count_if(parts, [&](const Quad& part) { return inside(point, boundsOf(part)); });
                    const bool covered =
                        std::ranges::any_of(holes, [&](const Box& hole) { return inside(point, hole); });
                    ASSERT_EQ(drawn > 0, !covered) << name << ", " << twiceDrawn << " at " << x << ", " << y;
                    drawnTwice += drawn > 1;
                }
            }
            if (twiceDrawn == 0) EXPECT_EQ(drawnTwice, 0) << name;
            // The picture goes with each part.
            for (const Quad& part : parts) {
                // The area starts at the origin, so u is x over its width. v runs down while y
                // runs up, hence the 1 minus.
                EXPECT_FLOAT_EQ(part[0].uv.x, part[0].position.x / area.high.x) << name;
                EXPECT_FLOAT_EQ(part[2].uv.y, 1 - part[2].position.y / area.high.y) << name;
            }
        }
    }
}

}  // namespace
