// Cuts upright quads into parts, so that pixels which would be covered or need no blending cost less.
#pragma once

#include "engine/render/Paint.h"

#include <span>
#include <vector>

namespace engine {

struct Box {
    Vec2 low;
    Vec2 high;

    float area() const;
    Box within(const Box& other) const;
};

/// Neither turned, skewed nor mirrored, and of one colour. Only such quads can be cut.
bool isUpright(const Quad& quad);
Box boundsOf(const Quad& quad);
/// Where the part of its picture with these texture coordinates is shown.
Box placeOf(const Quad& quad, const Box& picturePart);

Quad partInside(const Quad& quad, const Box& box);
/// The parts that none of the boxes cover, as few as bands from bottom to top allow: up to four around one box.
/// Where a part can reach past a band by also covering up to `twiceDrawn` of another part, they overlap: for
/// quads whose pixels replace those beneath, where drawing some twice costs less than drawing more quads.
std::vector<Quad> partsOutside(const Quad& quad, std::span<const Box> boxes, float twiceDrawn = 0);

}  // namespace engine
