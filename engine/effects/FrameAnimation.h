// Flip-book animation of a sprite.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// Shows each picture in turn on the sprite that runs it, and stays on the last.
Action animateFrames(const std::vector<std::string>& files, float secondsPerFrame);

}  // namespace engine
