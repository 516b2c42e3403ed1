// Plays on the board that is showing, with real taps and drags.
#pragma once

namespace drive {

class Session;

enum class Aim { Clear, Lose, None };

// Waits out animations, and stops at game over or a dialog. Answers the matches made; throws Failure when the board
// looks ready and takes no move.
int playMatches(Session& session, int wanted, Aim aim);
// The same from any screen: answers 0 unless a board is ready now and takes the moves.
int tryMatches(Session& session, int wanted, Aim aim);

}  // namespace drive
