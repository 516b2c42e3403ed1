// Seeded chance that gives the same draws with every compiler, so the tables can be made again.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace levels {

class Dice {
public:
    explicit Dice(uint32_t seed) : m_engine(seed) {}

    uint32_t seed() { return uint32_t(m_engine()); }
    int below(size_t count) { return int((uint64_t(m_engine()) * count) >> 32); }
    int between(int low, int high) { return low + below(size_t(high - low + 1)); }

    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[size_t(below(left))]);
    }

private:
    std::mt19937 m_engine;
};

}  // namespace levels
