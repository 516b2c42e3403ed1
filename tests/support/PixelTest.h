// Tests that draw the stage with the real GL context and look at the result.
#pragma once

#include "support/HostTest.h"

class PixelTest : public HostTest {
protected:
    static constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

    PixelTest();
    ~PixelTest() override;

    /// Draws unless nothing has changed.
    static bool drawFrame();
    /// Draws, and keeps the result for `pixel` and `countPixels`.
    void shoot();
    /// From the bottom-left corner of the last shot. A pixel outside it fails the test and shows as transparent.
    Color pixel(int x, int y) const;
    /// Both allow for rounding, and ignore alpha. An area reaching outside the shot fails the test.
    testing::AssertionResult shows(Vec2 point, Color color) const;
    int countPixels(const Rect& area, Color color) const;

    static TexturePtr plain(int width, int height, Color color);
    /// Adds a node to the stage by its bottom-left corner.
    template <class T>
    static T* put(T* node, Vec2 corner = {}) {
        return stage()->add(node, {.at = corner, .anchor = anchor::kBottomLeft});
    }
    /// Writes a picture into the writable folder, and answers its path.
    std::string save(const Image& image, const std::string& name) const;

private:
    Image m_shot;
};
