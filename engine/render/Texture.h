// A picture that can be drawn. It needs no GL context: its pixels reach the GPU when it is first drawn.
#pragma once

#include "engine/render/Image.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

class Texture {
public:
    explicit Texture(Image image);
    /// A picture file of known size, decoded when its pixels are first needed.
    Texture(std::string path, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    /// The resolved path of its file; empty for a picture made in memory.
    const std::string& path() const { return m_path; }
    /// Valid until another texture's pixels are asked for. Transparent when the file turns out damaged.
    const Image& pixels() const;

    /// Once a frame: pixels made ahead for pictures that no frame drew within a second go.
    static void nextFrame();
    /// Pictures whose pixels were made ahead, or are being made, and not yet drawn.
    static size_t picturesMadeAhead();

private:
    friend class TextureAtlas;
    friend class TextureCache;

    /// Starts to make the pixels of a picture file on another thread, so that `pixels` need not wait as long.
    static void makePixelsAhead(const TexturePtr& texture);

    /// Where one reduction of the picture lies on the GPU, and how its 0..1 coordinates map there.
    struct Placement {
        uint32_t generation = 0;
        uint32_t page = 0;
        Vec2 origin{};
        Vec2 extent{};
        bool opaque = false;
        // The box that holds its opaque middle, in the page's coordinates; empty when there is none.
        Vec2 opaqueLow{}, opaqueHigh{};
    };
    static constexpr int kReductions = 4;

    std::string m_path;
    int m_width;
    int m_height;
    mutable Image m_pixels;
    mutable std::array<Placement, kReductions> m_placements{};
};

// Picture files, cached by resolved path.
class TextureCache {
public:
    /// Null for a missing or damaged file, which is reported as missing.
    static TexturePtr get(const std::string& file);
    /// Does the decoding now, so that the picture's first frame does not stutter.
    static void preload(const std::string& file);
    /// Forgets one file, or all of them; sprites keep what they show.
    static void remove(const std::string& file);
    static void clear();

private:
    /// As `get`, and nothing begins to be decoded.
    static TexturePtr find(const std::string& file);
    static TexturePtr load(const std::string& path);
};

}  // namespace engine
