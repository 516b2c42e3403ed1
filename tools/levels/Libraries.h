// Deals boards at random and keeps those whose measured difficulty fits a library that still has room.
#pragma once

#include <vector>

#include "Layout.h"

namespace levels {

constexpr int kLibraries = 10;
// A table is kept only if the solver clears it however the vines creep in this many trials, seeded from 0.
constexpr uint32_t kVineTrials = 3;

struct LibraryPlan {
    Shape shape;
    double firstRate = 0;  // the clear rates of the first and the last library; the others lie evenly between
    double lastRate = 0;
    int tablesEach = 0;
    int libraries = kLibraries;
};

using Library = std::vector<Layout>;  // gentlest first

std::vector<Library> makeLibraries(const LibraryPlan& plan, engine::Random& dice);

}  // namespace levels
