// What "never stuck" means: wherever the game is, ordinary taps lead to a board on which a match can be made.
#pragma once

namespace drive {

class Session;

// Taps its way to a board and makes one match there. It uses neither the back key nor the clock. False when some
// minutes of trying led nowhere.
bool findWayToMatch(Session& session);

}  // namespace drive
