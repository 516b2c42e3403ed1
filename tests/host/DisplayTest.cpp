/*
 * Checks how old the pixels under a new drawing count as: a surface's own answer is passed on,
 * even 0 for undefined pixels, and only without one does the copy road give 1 and other roads 0.
 */
#include "host/shell/Display.h"

#include <gtest/gtest.h>

namespace {

TEST(SurfaceAge, TheSurfacesAnswerHoldsAndOnlyWithoutOneDoesTheCopyRoadKeepItsPixels) {
    const struct {
        const char* surface;
        std::optional<int> answer;
        bool copiesToWindow;
        int age;
    } cases[] = {
        {"undefined pixels on the copy road", 0, true, 0},     {"undefined pixels elsewhere", 0, false, 0},
        {"buffers taking turns on the copy road", 2, true, 2}, {"no age on the copy road", std::nullopt, true, 1},
        {"no age elsewhere", std::nullopt, false, 0},
    };
    for (const auto& [surface, answer, copiesToWindow, age] : cases)
        EXPECT_EQ(shell::ageToDrawOver(answer, copiesToWindow), age) << surface;
}

}  // namespace
