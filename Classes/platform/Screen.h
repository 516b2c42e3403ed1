// The host measures in pixels, the game in design points.
#pragma once

#include "engine/scene/Director.h"

inline engine::Vec2 pixelsPerPoint() {
    const engine::Size pixels = engine::Director::shared().getFrameSize(), points = engine::winSize();
    return {pixels.width / points.width, pixels.height / points.height};
}

inline engine::Rect toPixels(const engine::Rect& box) {
    const engine::Vec2 scale = pixelsPerPoint();
    return {box.x * scale.x, box.y * scale.y, box.width * scale.x, box.height * scale.y};
}
