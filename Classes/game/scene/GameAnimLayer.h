// Short-lived effects over the board.
#pragma once

#include "Prelude.h"

class GameAnimLayer : public Layer {
public:
    static GameAnimLayer* create() { return make<GameAnimLayer>(); }

    void flyScore(Vec2 world, int points);
    void showFingerClickAnim(Vec2 world, float scale);
    void removeFingerClickAnim();
};
