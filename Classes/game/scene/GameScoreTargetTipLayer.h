// Announces the score that a level asks for.
#pragma once

#include "Prelude.h"

class GameScoreTargetTipLayer : public Layer {
public:
    static GameScoreTargetTipLayer* create(int score, bool announce, Vec2 target);
};
