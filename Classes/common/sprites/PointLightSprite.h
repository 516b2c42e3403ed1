// A glowing point that rises, fades and comes back.
#pragma once

#include "Prelude.h"

class PointLightSprite : public Sprite {
public:
    static PointLightSprite* create(const std::string& picture, float angle);
};
