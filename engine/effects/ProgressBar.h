// A sprite that shows a percentage of its picture: as a bar that grows, or as the sweep of a clock's hand.
#pragma once

#include "engine/render/Sprite.h"

namespace engine {

class ProgressBar : public Sprite {
public:
    enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

    /// It starts empty. The radial fills turn about the centre, from twelve o'clock.
    static ProgressBar* create(const std::string& file, Fill fill = Fill::LeftToRight);

    void setFill(Fill fill) { m_fill = fill; }
    float getPercentage() const { return m_percentage; }
    /// Held to 0 to 100.
    void setPercentage(float percentage);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawSweep(Renderer& renderer, const DrawState& state, float turn) const;

    Fill m_fill = Fill::LeftToRight;
    float m_percentage = 0;
};

/// Actions for a ProgressBar.
Action progressTo(float seconds, float percentage);
Action progressFromTo(float seconds, float from, float to);

}  // namespace engine
