/*
 * Both factories return null, so callers must cope without a sprite; setSpeed does nothing.
 */
#include "common/sprites/PointLightSprite.h"
#include "common/sprites/RainSprite.h"

RainSprite* RainSprite::create(const std::string&, float) { return nullptr; }
void RainSprite::setSpeed(float) {}
PointLightSprite* PointLightSprite::create(const std::string&, float) { return nullptr; }
