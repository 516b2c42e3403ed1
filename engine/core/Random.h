// The one source of chance, so that a seeded run can be repeated exactly.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

void seedRandom(std::uint64_t seed);
/// Both ends included; an inverted range gives `low`.
int randomInt(int low, int high);
/// From `low` up to, but not including, `high`.
float randomFloat(float low = 0, float high = 1);

template <class Range>
void shuffle(Range& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[randomInt(0, i)]);
}

}  // namespace engine
