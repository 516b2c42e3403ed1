// Dialogs and full-screen layers that open over whatever scene is running.
#pragma once

#include "Prelude.h"

inline constexpr int kDialogZ = 198;
// Flying rewards, and a dialog that opens from another.
inline constexpr int kOverDialogZ = 199;
// The exit layer and the pause layer.
inline constexpr int kCoverZ = 594;

inline void showOverScene(Node* overlay, int z = kDialogZ) {
    if (overlay && runningScene()) runningScene()->addChild(overlay, z);
}
