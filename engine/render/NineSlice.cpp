/*
 * Draws a picture as a grid of nine parts, pairing each cell on the node with the same cell of the
 * picture, so that corners keep their size while the rest stretches.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>

namespace engine {
namespace {

// The four cuts along one axis: where they lie on the node, and as shares of the picture.
struct Cuts {
    std::array<float, 4> at, share;

    Cuts(float first, float last, float picture, float length) {
        first = std::max(first, 0.0f);
        last = std::max(last, 0.0f);
        // Borders that overlap leave one pixel to stretch; in too short a node they are squeezed.
        const float trim = std::min(1.0f, std::max(picture - 1, 0.0f) / std::max(first + last, 1.0f));
        // Borders of 8 and 10 in a picture of 10 are trimmed by 9 / 18, to 4 and 5.
        first *= trim;
        last *= trim;
        // Only the places on the node are squeezed, not the shares: borders of 30 and 30 on a
        // length of 40 take 20 each and still show whole.
        const float squeeze = std::min(1.0f, length / std::max(first + last, 1.0f));
        at = {0, first * squeeze, length - last * squeeze, length};
        share = {0, first / picture, 1 - last / picture, 1};
    }
};

}  // namespace

NineSlice* NineSlice::create(const std::string& file, Size size) {
    NineSlice* slice = create(file);
    slice->setContentSize(size);
    return slice;
}

void NineSlice::setCapInsets(const Rect& middle) {
    const Size picture = getPictureSize();
    // Here y runs down from the picture's top, so middle.top(), the larger y, is the lower edge.
    setInsets({middle.x, middle.y, picture.width - middle.right(), picture.height - middle.top()});
}

Insets NineSlice::getInsets() const {
    const Size third = getPictureSize() / 3;
    return m_insets.value_or(Insets{third.width, third.height, third.width, third.height});
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    const Size picture = getPictureSize();
    if (picture == getContentSize()) return Sprite::draw(renderer, state);
    // Cuts divides by these sides.
    if (picture.width <= 0 || picture.height <= 0) return;

    const Insets insets = getInsets();
    const Cuts x(insets.left, insets.right, picture.width, width());
    const Cuts y(insets.bottom, insets.top, picture.height, height());
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            };
            drawPart(renderer, state, cell(x.at, y.at), cell(x.share, y.share));
        }
    }
}

}  // namespace engine
