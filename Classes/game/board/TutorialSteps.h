// The first game's tutorial is played on the top rows of the board, in steps that the game model counts.
#pragma once

inline constexpr int kTutorialRows = 5;
// The two steps in which the player drags a card; in the others two cards are tapped.
inline constexpr int kGuideStepDragRight = 4, kGuideStepDragUp = 5;

constexpr bool isGuideDragStep(int step) { return step == kGuideStepDragRight || step == kGuideStepDragUp; }
