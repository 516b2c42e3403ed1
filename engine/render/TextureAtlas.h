// Keeps pictures on the GPU. Small ones share a page so that they batch; large ones get a page each.
// A picture drawn small is placed as a reduced copy, which is as smooth as a mipmap and, in software,
// much cheaper to sample.
#pragma once

#include "engine/render/QuadCutting.h"
#include "engine/render/Texture.h"

#include <map>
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
    /// Over budget, large pictures go one by one, those drawn longest ago first. The shared page is emptied at once,
    /// and what is still drawn comes back. Call it between frames only.
    void trim();
    /// Whether some copy of the picture is on the GPU still, so that drawing it again may need no pixels.
    bool holds(const Texture& texture) const;
    /// Whether anything was uploaded since the last call.
    bool takeChanged();
    /// Changes whenever pixels already placed may have been replaced by others, where drawing the same coordinates
    /// would show something else.
    uint64_t overwrites() const { return m_overwrites; }

private:
    struct Shelf {
        int top;
        int height;
        int filled;
    };

    struct OwnPage {
        uint32_t page;
        size_t bytes;
        uint64_t lastDrawn;
        int width, height;
    };

    int rowsUsed() const;
    void emptySharedPage();
    void dropIdleOwnPages(size_t coming = 0);
    bool keeps(const Placement& placement);
    Shelf* shelfFor(int width, int height);
    Placement upload(const Image& image, Vec2 exactSize);
    /// On a page of its own: a new one, or one that is no longer drawn and holds it.
    Placement uploadAlone(const Image& image, Vec2 exactSize, uint32_t generation, const OwnPage* reused);

    uint32_t m_generation;  // of the shared page
    uint32_t m_sharedPage = 0;
    std::vector<Shelf> m_shelves;
    // Small pictures for which the shared page had no room, each on a page of its own until the shared one is emptied.
    std::vector<uint32_t> m_overflowPages;
    int m_rowsAllowed;
    std::map<uint32_t, OwnPage> m_ownPages;  // each has a generation of its own
    size_t m_ownBytes = 0;
    uint64_t m_frame = 0;
    bool m_justCleared = false;
    bool m_changed = false;
    uint64_t m_overwrites = 0;
};

}  // namespace engine
