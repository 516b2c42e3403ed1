// What every source file of the game scene needs.
#pragma once

#include "common/Kit.h"
#include "game/board/GameMapLayer.h"
#include "game/model/CurrentGame.h"
#include "game/model/GameModel.h"
#include "game/scene/GameScene.h"
#include "rules/Player.h"

namespace in_round {

using rules::player;

inline constexpr Shadow kFaintShadow{shadow_color, {0, -1}};

}  // namespace in_round
