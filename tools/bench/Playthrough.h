// The figures that the whole game is judged by, taken while a returning player starts it and plays the largest board.
#pragma once

#include <map>
#include <string>

namespace drive {
class Session;
}

namespace bench {

using Figures = std::map<std::string, double>;

// The game must just have started. Times are processor time if `cpuTime`, which a busy machine
// disturbs less. Throws when the game does not go as foreseen.
Figures playThrough(drive::Session& session, bool cpuTime);

}  // namespace bench
