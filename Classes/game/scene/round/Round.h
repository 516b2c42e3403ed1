// What every source file of the game scene needs.
#pragma once

#include "common/Kit.h"
#include "game/board/GameMapLayer.h"
#include "game/model/GameModel.h"
#include "game/scene/GameScene.h"

namespace in_round {

inline GameModel& model() { return *GameModel::getInstance(); }
inline GameDataService& player() { return *GameDataService::getGameInstance(); }

// Dialogs that may outlive a change of scene go on whichever one is running.
inline void openOverRunningScene(Node* dialog, int z = scene_z::kDialog) { runningScene()->add(dialog, {.z = z}); }

inline constexpr Shadow kFaintShadow{shadow_color, {0, -1}};

}  // namespace in_round
