// Glue between a card and the neighbouring cell on one of its sides.
#pragma once

#include "Prelude.h"
#include "game/board/rules/BoardTypes.h"

struct GlueLink {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    // The side of the first cell that the glue is on, and that of the second.
    CubeGlueDirection side1{}, side2{};

    bool endsAt(IntVec2 cell) const { return cell == IntVec2{row1, col1} || cell == IntVec2{row2, col2}; }
    bool operator==(const GlueLink&) const = default;
};
