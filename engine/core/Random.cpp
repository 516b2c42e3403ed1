#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void seedRandom(std::uint64_t seed) { generator().seed(seed); }

int randomInt(int low, int high) { return low < high ? std::uniform_int_distribution(low, high)(generator()) : low; }

float randomFloat(float low, float high) {
    constexpr int kBits = 24;
    return low + (high - low) * static_cast<float>(generator()() >> (64 - kBits)) / (1 << kBits);
}

}  // namespace engine
