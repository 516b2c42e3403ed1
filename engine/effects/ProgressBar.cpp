/*
 * Draws the filled share of a sprite's picture, either as a cut rectangle or as a fan of triangles
 * round the centre. setPercentage holds the value to its range, and draw turns it into a fraction
 * that the fill mode lays out. The actions at the end animate that value through the public
 * setter, so they are held to the same range.
 */
#include "engine/effects/ProgressBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Moves a bar's percentage from one value to another, and leaves a node that is no ProgressBar
// alone.
class Progress : public TimedAction {
public:
    Progress(std::optional<float> from, float to) : m_from(from), m_to(to) {}

    void update(Node& target, float progress) override {
        auto* bar = dynamic_cast<ProgressBar*>(&target);
        if (!bar) return;
        // Without a given start, the bar's value at the first update is taken and kept, so the
        // action begins from where the bar then stands and not from where it stood when the action
        // was made.
        if (!m_from) m_from = bar->getPercentage();
        bar->setPercentage(mix(*m_from, m_to, progress));
    }

private:
    std::optional<float> m_from;
    float m_to;
};

// Where a clock's hand leaves the unit square, after so much of a turn.
Vec2 handTip(float turn) {
    // Sine for x and cosine for y put turn 0 straight up and let positive turns run clockwise:
    // 0.25 gives (1, 0).
    const Vec2 direction{std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)};
    // Stretches the hand until its larger component is one half, which lands on the edge: a turn
    // of 0.125 reaches the corner (1, 1).
    return anchor::kCentre + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

ProgressBar* ProgressBar::create(const std::string& file, Fill fill) {
    auto* bar = make<ProgressBar>(file);
    bar->setFill(fill);
    return bar;
}

// NaN fails the comparison and so becomes 0 as well.
void ProgressBar::setPercentage(float percentage) { m_percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0; }

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    const float filled = m_percentage / 100;
    // The same share, in fractions, picks the place on the sprite and the part of the picture, so
    // the picture is cut and not squeezed. At 30 percent, RightToLeft uses x 0.7 and width 0.3.
    const auto drawBar = [&](const Rect& share) {
        drawPart(renderer, state, {point(share.x, share.y), Size(share.width * width(), share.height * height())},
                 share);
    };
    switch (m_fill) {
        case Fill::LeftToRight: return drawBar({0, 0, filled, 1});
        case Fill::RightToLeft: return drawBar({1 - filled, 0, filled, 1});
        case Fill::BottomToTop: return drawBar({0, 0, 1, filled});
        case Fill::TopToBottom: return drawBar({0, 1 - filled, 1, filled});
        case Fill::Clockwise: return drawSweep(renderer, state, filled);
        case Fill::Anticlockwise: return drawSweep(renderer, state, -filled);
    }
}

void ProgressBar::drawSweep(Renderer& renderer, const DrawState& state, float turn) const {
    if (!getTexture()) return;
    const auto at = [&](Vec2 share) { return corner(state, point(share.x, share.y), share); };
    // Within an eighth of a turn the hand's tip runs along one straight edge.
    constexpr float kEighth = 0.125f;
    // A turn of 0.3 takes three slices, ending at 0.125, 0.25 and 0.3. The square's corners fall
    // on slice ends; a slice that ran across one would cut it off. A turn of 0 draws nothing.
    for (float from = 0; from < std::abs(turn); from += kEighth) {
        const Vertex first = at(handTip(std::copysign(from, turn)));
        const Vertex last = at(handTip(std::copysign(std::min(from + kEighth, std::abs(turn)), turn)));
        // Repeating the last corner folds the quad into a triangle.
        renderer.drawQuad(*getTexture(), {at(anchor::kCentre), first, last, last}, paint());
    }
}

Action progressTo(float seconds, float percentage) { return timed<Progress>(seconds, std::nullopt, percentage); }

Action progressFromTo(float seconds, float from, float to) { return timed<Progress>(seconds, from, to); }

}  // namespace engine
