// Keeps pictures on the GPU. Small ones share pages so that they batch; large ones get a page each.
// A picture drawn small is placed as a reduced copy, which is as smooth as a mipmap and, in software,
// much cheaper to sample.
#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace engine {

class TextureAtlas {
public:
    using Placement = Texture::Placement;

    TextureAtlas();
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    /// The copy that suits drawing at so many screen pixels to one of the picture's.
    const Placement& place(const Texture& texture, float scale);
    /// Space is never freed piecemeal: over budget, all is dropped and what is still drawn comes back.
    /// Call it between frames only.
    void trim();
    /// Whether anything was uploaded since the last call.
    bool takeChanged();

private:
    struct Shelf {
        uint32_t page;
        int top;
        int height;
        int filled;
    };

    void clear();
    uint32_t addPage(int width, int height, const Color* pixels);
    Shelf& shelfFor(int width, int height);
    Placement upload(const Image& image, Vec2 exactSize);

    uint32_t m_generation;
    std::vector<uint32_t> m_pages;
    std::vector<Shelf> m_shelves;
    size_t m_bytes = 0;
    size_t m_budget;
    bool m_justCleared = false;
    bool m_changed = false;
};

}  // namespace engine
