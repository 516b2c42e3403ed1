// The board's one-off animations.
#pragma once

#include "Prelude.h"
#include "game/board/BoardGeometry.h"

// Plays an animation once on `parent` at its effect level, and removes it when done. The atlas lies beside the
// skeleton's file.
Skeleton* playOnceOn(Node* parent, const std::string& skeletonFile, const std::string& animation, Vec2 at,
                     float loadScale = 1);
// On the grid node: the burst over a card that leaves its cell, with the card's face in it.
void playMergeBurst(Node* grid, const BoardGeometry& at, IntVec2 cell, int number);
// On the grid node: the line between two cards of one row or column that leave together; none between others.
void drawMergeLine(Node* grid, const BoardGeometry& at, IntVec2 first, IntVec2 second);
