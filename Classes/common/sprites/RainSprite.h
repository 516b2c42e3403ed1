// A streak of rain that falls across the screen again and again.
#pragma once

#include "Prelude.h"

class RainSprite : public Sprite {
public:
    static RainSprite* create(const std::string& picture, float angle);

    void setSpeed(float speed);
};
