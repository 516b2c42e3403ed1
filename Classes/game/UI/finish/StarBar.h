// The bar that counts stars towards the star box.
#pragma once

#include "Prelude.h"

class StarBar : public Sprite {
public:
    struct Look {
        std::string track, fill;
        float fillLift = 0;
        // As a share of the bar's height.
        float countHeight = 0.5f;
    };
    // Points in the space of the star's parent. It turns on to the bar at `turn` and runs along it to `end`.
    struct Flight {
        Vec2 start, turn, end;
        float scale = 1.2f, scaleOnBar = 1.2f;
    };

    // Shows the saved stars, less one that is still on its way.
    static StarBar* create(const Look& look) { return make<StarBar>(look); }
    bool init(const Look& look);

    static int savedStars();
    // No star is on its way any more.
    static void endCollecting();

    ProgressBar* fill() const { return m_fill; }
    void showCount(int stars, int needed);
    // Fills up while the star runs along the bar, shows the new count and calls `landed`. The star removes itself.
    void flyStarIn(Node* star, const Flight& flight, Callback landed);

private:
    void fillLastStar();

    ProgressBar* m_fill = nullptr;
    Label* m_count = nullptr;
};
