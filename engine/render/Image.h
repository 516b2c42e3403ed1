// Pixels in memory: RGBA with premultiplied alpha, top row first.
#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});
    Image(const Image& other);
    Image(Image&&) noexcept = default;
    Image& operator=(const Image& other);
    Image& operator=(Image&& other) noexcept;
    ~Image();

    /// A PNG or a JPEG. Nothing when the bytes are damaged, or of another kind, which no picture of a game is.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::string& path) const;

    /// The game's design size, at which its pictures fill the screen, handed over as it starts. The pixels of a picture
    /// from a quarter of a screen's up to a whole one lie in a block of a screen's, kept for the next one; what is
    /// decoded ahead and what a picture may hold are measured by it too.
    static void setScreenSize(Size points);
    static size_t screenPixels();
    /// Whether a picture file's header may say so: no side beyond 8192 and no more pixels than four screens, of a large
    /// phone until the screen is known. A damaged header may claim far more, and none of the package's pictures comes
    /// near.
    static bool mayHold(int64_t width, int64_t height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    bool isOpaque() const;

    Color& at(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    const Color& at(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    Color* data() { return m_pixels.data(); }
    const Color* data() const { return m_pixels.data(); }
    size_t byteCount() const { return m_pixels.size() * sizeof(Color); }

    /// Half as wide and high, rounded up.
    Image halved() const;
    /// One pixel larger on every side, repeating the edge.
    Image extruded() const;
    void flipVertically();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color> m_pixels;
};

}  // namespace engine
