// The base of sprites that move by themselves or under the finger. Without their picture they are not made at all.
#pragma once

#include "Prelude.h"

class DecorSprite : public Sprite {
public:
    bool initWithFile(const std::string& picture) { return Sprite::init(picture) && getTexture(); }
    bool init(const std::string& picture) { return initWithFile(picture); }
};
