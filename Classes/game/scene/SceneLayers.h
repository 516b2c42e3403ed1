// What lies over what in the game scene.
#pragma once

#include "common/Overlays.h"

namespace scene_z {
constexpr int kBoard = 10;
constexpr int kHud = 20;
constexpr int kDimming = 30;
constexpr int kAnimations = 40;
constexpr int kBlocker = 50;
constexpr int kBanner = 99;
constexpr int kSkipDialog = 100;
constexpr int kDialog = kDialogZ;
constexpr int kOverDialog = kOverDialogZ;
constexpr int kCoinBar = 396;
}  // namespace scene_z
