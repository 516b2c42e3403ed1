/*
 * Finds which pixels differ between two recorded frames, and whether opaque quads alone fill a
 * given rectangle. For the first, each list is flattened into one step per quad or stencil
 * clearing, the two sequences are matched in order, and the screen bounds of the steps left over
 * are gathered into a few rectangles. The two questions round in opposite directions: touched
 * pixels outwards, filled pixels inwards. The steps point into the lists, which must stay
 * unchanged meanwhile.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <tuple>

namespace engine {
namespace {

// Past so many opaque pieces in one place, finding whether they fill it costs more than clearing it.
constexpr size_t kMostFillingPieces = 32;

// A pass of its own costs about as much as filling so many more pixels.
constexpr long kPassCost = 64 * 64;
// How far ahead in the other list a quad is looked for, where something was added or taken away.
constexpr size_t kLookAhead = 48;

long area(const PixelRect& rect) { return long(rect.width) * rect.height; }

PixelRect unionOf(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

// What one quad, or one clearing of the stencil, does to the frame.
struct Step {
    const Quad* quad;  // null where the stencil is cleared
    const Batch* batch;
    uint64_t hash;

    bool operator==(const Step& other) const {
        // Unequal hashes settle a comparison cheaply; equal ones are still confirmed by material
        // and bytes, so a collision cannot hide a change.
        if (hash != other.hash || (quad == nullptr) != (other.quad == nullptr)) return false;
        if (!quad) return batch->clearedStencilBit == other.batch->clearedStencilBit;
        return batch->material == other.batch->material && std::memcmp(quad, other.quad, sizeof(Quad)) == 0;
    }
};

uint64_t mixed(uint64_t hash, uint64_t value) { return (hash ^ value) * 0x100000001b3ull; }

uint64_t hashOf(const Material& material) {
    const StencilState& stencil = material.stencil;
    uint32_t threshold = 0;
    // The bits are copied because a conversion to an integer would drop the fraction: 0.25 and 0.5
    // would both hash as 0.
    std::memcpy(&threshold, &stencil.alphaThreshold, sizeof threshold);
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const uint64_t value :
         {uint64_t(material.page), uint64_t(material.shader), uint64_t(material.blend), uint64_t(stencil.testedBits),
          uint64_t(stencil.expected), uint64_t(stencil.writtenBit), uint64_t(threshold),
          uint64_t(uint32_t(material.scissor.x)) << 32 | uint32_t(material.scissor.y),
          uint64_t(uint32_t(material.scissor.width)) << 32 | uint32_t(material.scissor.height)}) {
        hash = mixed(hash, value);
    }
    return hash;
}

std::vector<Step> stepsOf(const DrawList& list) {
    std::vector<Step> steps;
    steps.reserve(list.quads.size() + 8);
    const Quad* quad = list.quads.data();
    for (const Batch& batch : list.batches) {
        if (batch.clearedStencilBit != 0) {
            steps.push_back({nullptr, &batch, batch.clearedStencilBit});
            continue;
        }
        // Seeding with the material makes the same corners under another page or blend a different
        // step, while quads merely split into other batches still match.
        const uint64_t material = hashOf(batch.material);
        for (uint32_t i = 0; i < batch.quadCount; ++i, ++quad) {
            uint64_t hash = material;
            const auto* words = reinterpret_cast<const uint32_t*>(quad);
            static_assert(sizeof(Quad) % sizeof(uint32_t) == 0);
            for (size_t word = 0; word < sizeof(Quad) / sizeof(uint32_t); ++word) hash = mixed(hash, words[word]);
            steps.push_back({quad, &batch, hash});
        }
    }
    return steps;
}

// Marks the steps of each list that have no equal in the other, matched in order. Any such matching will do: the fewer
// it leaves unmatched, the less is drawn.
void markUnmatched(const std::vector<Step>& a, const std::vector<Step>& b, std::vector<bool>& aAlone,
                   std::vector<bool>& bAlone) {
    aAlone.assign(a.size(), false);
    bAlone.assign(b.size(), false);
    size_t i = 0, j = 0;
    // Take P Q R against P X Q R: P matches, Q is found one step past X, so only X is marked and
    // both go on from Q.
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j]) {
            ++i, ++j;
            continue;
        }
        bool found = false;
        // The nearest match wins. A longer insertion than the limit is not recognised, which marks
        // more steps than needed but misses none.
        for (size_t ahead = 1; ahead <= kLookAhead && !found; ++ahead) {
            if (j + ahead < b.size() && a[i] == b[j + ahead]) {
                std::fill(bAlone.begin() + long(j), bAlone.begin() + long(j + ahead), true);
                j += ahead;
                found = true;
            } else if (i + ahead < a.size() && a[i + ahead] == b[j]) {
                std::fill(aAlone.begin() + long(i), aAlone.begin() + long(i + ahead), true);
                i += ahead;
                found = true;
            }
        }
        if (!found) aAlone[i++] = bAlone[j++] = true;
    }
    // What remains once one list ends has no partner. For X Y against Y X, X is matched and Y is
    // left over in both, so a change of order alone is noticed as well.
    std::fill(aAlone.begin() + long(i), aAlone.end(), true);
    std::fill(bAlone.begin() + long(j), bAlone.end(), true);
}

}  // namespace

PixelRect pixelsTouched(const DrawList& list, const Quad& quad, const PixelRect& scissor) {
    const float scaleX = float(list.viewport.width) / list.designSize.width;
    const float scaleY = float(list.viewport.height) / list.designSize.height;
    float left = quad[0].position.x, right = left, bottom = quad[0].position.y, top = bottom;
    for (const Vertex& corner : quad) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        bottom = std::min(bottom, corner.position.y);
        top = std::max(top, corner.position.y);
    }
    // Converting a float beyond the range of int is undefined, so far-off corners are pulled in
    // first.
    const auto pixel = [](float value) { return std::clamp(value, -1e6f, 1e6f); };
    const int x0 = int(std::floor(pixel(list.viewport.x + left * scaleX)));
    // Rounded away from the quad: edges at 10.2 and 20.7 give pixels 10 to 20, a width of 11.
    const int x1 = int(std::ceil(pixel(list.viewport.x + right * scaleX)));
    const int y0 = int(std::floor(pixel(list.viewport.y + bottom * scaleY)));
    const int y1 = int(std::ceil(pixel(list.viewport.y + top * scaleY)));
    return intersectionOf(intersectionOf({x0, y0, x1 - x0, y1 - y0}, scissor), list.viewport);
}

namespace {

// The pixels whose centres lie inside a quad with edges along the axes, away from its edges by more than the rounding
// of GL's coordinates; nothing when it is turned or bent.
std::optional<PixelRect> pixelsSurelyFilled(const DrawList& list, const Quad& quad) {
    constexpr float kSlack = 1.0f / 256;
    const float scaleX = float(list.viewport.width) / list.designSize.width;
    const float scaleY = float(list.viewport.height) / list.designSize.height;
    const auto [left, right] = std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x});
    const auto [bottom, top] = std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y});
    for (const Vertex& corner : quad) {
        const bool onX = corner.position.x == left || corner.position.x == right;
        const bool onY = corner.position.y == bottom || corner.position.y == top;
        if (!onX || !onY) return std::nullopt;
    }
    // Each corner of the box is a corner of the quad.
    for (const float x : {left, right}) {
        for (const float y : {bottom, top}) {
            // A quad folded into a triangle by a repeated corner passes the check above but fills
            // only half of the box.
            if (std::ranges::none_of(quad, [&](const Vertex& v) { return v.position == Vec2{x, y}; })) {
                return std::nullopt;
            }
        }
    }
    // A pixel counts when its centre, half a pixel past its index, is inside by more than the
    // slack. A left edge at 10.4 gives first pixel 10, but one at 10.5 runs through that centre
    // and gives 11; a right edge at 20 gives last pixel 19.
    const auto first = [](float edge) { return int(std::floor(std::clamp(edge, -1e6f, 1e6f) - 0.5f + kSlack)) + 1; };
    const auto last = [](float edge) { return int(std::ceil(std::clamp(edge, -1e6f, 1e6f) - 0.5f - kSlack)) - 1; };
    const int x0 = first(list.viewport.x + left * scaleX), x1 = last(list.viewport.x + right * scaleX);
    const int y0 = first(list.viewport.y + bottom * scaleY), y1 = last(list.viewport.y + top * scaleY);
    if (x1 < x0 || y1 < y0) return std::nullopt;
    return PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Cuts the rectangle into cells along the edges of the pieces. No edge runs through a cell, so a
// piece holds a cell wholly or not at all. With 32 pieces an axis has up to 66 edges, hence up to
// 65 * 65 = 4225 cells to test.
bool covers(const std::vector<PixelRect>& pieces, const PixelRect& rect) {
    std::vector<int> xs{rect.x, rect.x + rect.width}, ys{rect.y, rect.y + rect.height};
    for (const PixelRect& piece : pieces) {
        xs.insert(xs.end(), {piece.x, piece.x + piece.width});
        ys.insert(ys.end(), {piece.y, piece.y + piece.height});
    }
    for (auto* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    // Every cell between two edges inside the rectangle lies in some piece.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        if (xs[i] < rect.x || xs[i + 1] > rect.x + rect.width) continue;
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            if (ys[j] < rect.y || ys[j + 1] > rect.y + rect.height) continue;
            const PixelRect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (std::ranges::none_of(pieces,
                                     [&](const PixelRect& piece) { return intersectionOf(piece, cell) == cell; })) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool filledWithoutBlending(const DrawList& list, const PixelRect& rect) {
    std::vector<PixelRect> pieces;
    size_t firstQuad = 0;
    for (const Batch& batch : list.batches) {
        const Material& material = batch.material;
        // A cutout may discard pixels, a tested stencil may reject them, and a quad that writes
        // the stencil leaves the colours alone. Order does not matter: whatever is blended later
        // mixes with the opaque quad, not with what lay beneath.
        const bool fills = batch.clearedStencilBit == 0 && material.blend == Blend::Replace &&
                           material.shader != Shader::Cutout && material.stencil.testedBits == 0 &&
                           material.stencil.writtenBit == 0;
        for (size_t quad = firstQuad; fills && quad < firstQuad + batch.quadCount; ++quad) {
            const auto filled = pixelsSurelyFilled(list, list.quads[quad]);
            if (!filled) continue;
            const PixelRect piece = intersectionOf(intersectionOf(*filled, material.scissor), rect);
            if (piece.width <= 0 || piece.height <= 0) continue;
            if (piece == rect) return true;
            if (pieces.size() == kMostFillingPieces) return false;
            pieces.push_back(piece);
        }
        // Counted for batches that do not fill too, or later batches would look at the wrong
        // quads.
        firstQuad += batch.quadCount;
    }
    return !pieces.empty() && covers(pieces, rect);
}

std::vector<PixelRect> damageBetween(const DrawList& before, const DrawList& after) {
    const std::vector<Step> old = stepsOf(before), now = stepsOf(after);
    std::vector<bool> oldAlone, nowAlone;
    markUnmatched(old, now, oldAlone, nowAlone);

    DamageParts damage;
    // Steps left over in the old list mark where something was, those in the new one where
    // something is, so a moved quad damages both places.
    for (const auto& [steps, alone, list] : {std::tuple{&old, &oldAlone, &before}, {&now, &nowAlone, &after}}) {
        for (size_t i = 0; i < steps->size(); ++i) {
            if (!(*alone)[i]) continue;
            const Step& step = (*steps)[i];
            // A changed clearing can alter masked quads anywhere, and a step without a quad has no
            // bounds to add.
            if (!step.quad) return {after.viewport};
            damage.add(pixelsTouched(*list, *step.quad, step.batch->material.scissor));
        }
    }
    return damage.parts();
}

void DamageParts::add(PixelRect rect) {
    if (area(rect) == 0) return;
    // Each that it meets or nearly meets becomes part of it, which may bring it near others.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto part = m_parts.begin(); part != m_parts.end(); ++part) {
            const PixelRect both = unionOf(*part, rect);
            // Merged when the box costs no more than the two and an extra pass. Two 100 by 100
            // squares with a gap of 100 stay apart, since 30000 exceeds 20000 + 4096; with a gap
            // of 20 they merge, as 22000 does not.
            if (area(both) <= area(*part) + area(rect) + kPassCost) {
                rect = both;
                m_parts.erase(part);
                grew = true;
                // Erasing has made the iterator invalid, and the larger rectangle may now reach
                // parts already passed, so the scan starts over.
                break;
            }
        }
    }
    m_parts.push_back(rect);
    if (m_parts.size() <= kMostParts) return;

    size_t first = 0, second = 1;
    long leastWaste = std::numeric_limits<long>::max();
    for (size_t i = 0; i < m_parts.size(); ++i) {
        for (size_t j = i + 1; j < m_parts.size(); ++j) {
            const long waste = area(unionOf(m_parts[i], m_parts[j])) - area(m_parts[i]) - area(m_parts[j]);
            if (waste < leastWaste) {
                leastWaste = waste;
                first = i;
                second = j;
            }
        }
    }
    const PixelRect both = unionOf(m_parts[first], m_parts[second]);
    // The later index goes first, as erasing the earlier one would shift it.
    m_parts.erase(m_parts.begin() + long(second));
    m_parts.erase(m_parts.begin() + long(first));
    // Five parts remain, so adding the box leaves at most six and goes no deeper; it may still
    // swallow neighbours.
    add(both);
}

}  // namespace engine
