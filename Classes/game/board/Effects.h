// The board's one-off animations.
#pragma once

#include "Prelude.h"

// Plays an animation once on `parent` at its effect level, and removes it when done. The atlas lies beside the
// skeleton's file.
Skeleton* playOnceOn(Node* parent, const std::string& skeletonFile, const std::string& animation, Vec2 at,
                     float loadScale = 1);
