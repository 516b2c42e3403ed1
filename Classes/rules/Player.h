// Short names for the two things that nearly every rule reads.
#pragma once

#include "data/GameDataService.h"
#include "sdk/Sta.h"

namespace rules {

inline GameDataService& player() { return *GameDataService::getGameInstance(); }
inline double deviceTime() { return plinvo::Sta::getTimeSinceEpoch(); }

}  // namespace rules
