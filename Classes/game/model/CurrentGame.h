// A short name for the game in progress.
#pragma once

#include "game/model/GameModel.h"

inline GameModel& model() { return *GameModel::getInstance(); }
