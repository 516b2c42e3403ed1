// Where a recorded frame differs on screen from the one before it, so that only that much need be drawn again.
#pragma once

#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

/// The pixels that the quad can touch, rounded out, within the scissor and the list's viewport.
PixelRect pixelsTouched(const DrawList& list, const Quad& quad, const PixelRect& scissor);

/// Whether quads drawn without blending fill every pixel of the rectangle, so that nothing beneath them shows there,
/// not even the colour that it was cleared to.
bool filledWithoutBlending(const DrawList& list, const PixelRect& rect);

/// A few rectangles, in pixels of the surface, outside which the two lists leave the same pixels: around the quads that
/// one draws and the other does not at that point of the order, moved, faded, changed or gone. None when they draw
/// alike; the whole viewport when either clears a mask's stencil where the other does not.
std::vector<PixelRect> damageBetween(const DrawList& before, const DrawList& after);

/// Gathers rectangles into a few that hold them all: each one drawn costs a pass over the quads that it meets, so near
/// ones become one, and past a handful the two that waste least together do.
class DamageParts {
public:
    static constexpr size_t kMostParts = 6;

    void add(PixelRect rect);
    const std::vector<PixelRect>& parts() const { return m_parts; }

private:
    std::vector<PixelRect> m_parts;
};

}  // namespace engine
