// Turns on features that this version of the game has switched off for good, so that flows can play them.
#pragma once

#include <string>

namespace drive {

// "contest", "hammer" or "auto-merge"; throws Failure for any other name.
void switchOn(const std::string& feature);

}  // namespace drive
