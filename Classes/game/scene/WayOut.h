// Where a game leads when the player leaves it, by the back button or after its end.
#pragma once

namespace way_out {

void toStartPage();
// The calendar opens on the day that was played; `crowned` celebrates that day's first win.
void toChallengePage(bool crowned);
// The hall's page; players whose hall has none get the postcard screen over the game.
void toPostcards(bool showReward);

}  // namespace way_out
