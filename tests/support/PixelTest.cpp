/*
 * Draws the stage into a 200x200 surface, copies the frame into m_shot and compares its pixels
 * with expected colours. The checks look only at that copy, so a test must call shoot() again
 * after a change to the stage.
 */
#include "support/PixelTest.h"

namespace {

// Each channel may be off by 4: 251 passes for 255, 250 does not.
bool isNear(Color a, Color b) { return std::max({abs(a.r - b.r), abs(a.g - b.g), abs(a.b - b.b)}) <= 4; }

}  // namespace

PixelTest::PixelTest() { Renderer::shared().setSurface(200, 200, {200, 200}); }

PixelTest::~PixelTest() { host().windowResized(); }

bool PixelTest::drawFrame() {
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame();
    Director::shared().render(renderer);
    return renderer.endFrame();
}

void PixelTest::shoot() {
    drawFrame();
    m_shot = Renderer::shared().readFrame();
}

testing::AssertionResult PixelTest::shows(Vec2 point, Color color) const {
    const Color found = pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    if (isNear(found, color)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}) shows {} {} {}", point.x, point.y, found.r, found.g,
                                                      found.b);
}

Color PixelTest::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_shot.width() || y >= m_shot.height()) {
        ADD_FAILURE() << fmt::format("({}, {}) lies outside the {}x{} shot", x, y, m_shot.width(), m_shot.height());
        return kTransparent;
    }
    // The image's first row is its top while y counts from the bottom, so in a shot 200 high y = 0
    // reads row 199.
    return m_shot.at(x, m_shot.height() - 1 - y);
}

int PixelTest::countPixels(const Rect& area, Color color) const {
    if (area.x < 0 || area.y < 0 || area.right() > m_shot.width() || area.top() > m_shot.height()) {
        ADD_FAILURE() << fmt::format("{} {} {}x{} reaches outside the {}x{} shot", area.x, area.y, area.width,
                                     area.height, m_shot.width(), m_shot.height());
        return 0;
    }
    int count = 0;
    // The right and top edges lie outside the area: x = 10 with a width of 5 covers 10 to 14. A
    // fractional area takes in the pixels that it covers only in part.
    for (int y = static_cast<int>(area.y); y < area.top(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x) count += isNear(pixel(x, y), color);
    }
    return count;
}

TexturePtr PixelTest::plain(int width, int height, Color color) {
    return std::make_shared<Texture>(Image(width, height, color));
}

std::string PixelTest::save(const Image& image, const std::string& name) const {
    EXPECT_TRUE(image.savePng(home() + name));
    return home() + name;
}
