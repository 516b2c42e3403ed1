// A full grid with four copies of each number and at most one family of obstacles.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/board/rules/BoardGrid.h"
#include "game/model/GameTypes.h"

namespace levels {

struct Shape {
    int rows = 0;
    int cols = 0;
    NewGameTableType obstacle = NewGameTableType::Unset;  // Unset for normal play

    bool isSpecial() const { return obstacle != NewGameTableType::Unset; }
};

struct Layout {
    Shape shape;
    std::vector<int> numbers;
    std::vector<int> kinds;
    double clearRate = 0;

    BoardGrid grid() const;
    std::vector<int> cells() const;  // as a table file holds them
};

// `harshness` runs from 0 (few obstacles, many twins side by side) to 1.
Layout deal(const Shape& shape, double harshness, engine::Random& dice);

}  // namespace levels
