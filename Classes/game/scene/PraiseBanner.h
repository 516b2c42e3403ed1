// A short note that pops up over the board and removes itself.
#pragma once

#include "Prelude.h"

class PraiseBanner : public Node {
public:
    static PraiseBanner* createNewBest();
    static PraiseBanner* createEncouragement(const std::string& key);
    struct Look;
    bool init(const std::string& key, const Look& look);

    // Below a match, but inside the window and above the board's lower edge.
    void placeNear(Vec2 match, float boardBottom);

private:
    float m_width = 0;
};
