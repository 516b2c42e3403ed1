// What the kit's promotional widgets share.
#pragma once

#include "Prelude.h"

namespace promo {

void playClick();
// Swells, shrinks and settles in 0.4 s.
Action throb();
// A new container over everything else; null while the game has no node for notifications.
Node* addOverlay();

}  // namespace promo
