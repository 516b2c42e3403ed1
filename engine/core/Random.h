// The one source of chance, so that a seeded run can be repeated exactly: the same seed gives the same draws with
// every compiler and library, on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seeded stream of numbers (xoshiro256**, its state filled by SplitMix64). A value: a copy goes on where the
/// original stood.
class Random {
public:
    explicit Random(std::uint64_t seed);

    /// 64 bits, each as likely as not.
    std::uint64_t next();
    /// From 0 up to, but not including, `count`, each as likely; 0 gives 0.
    std::size_t below(std::size_t count);
    /// Both ends included; an inverted range gives `low`.
    int between(int low, int high);
    /// From `low` up to, but not including, `high`.
    float real(float low = 0, float high = 1);

    /// Every order as likely.
    template <class Range>
    void shuffle(Range& items) {
        for (std::size_t left = std::size(items); left > 1; --left) std::swap(items[left - 1], items[below(left)]);
    }

private:
    std::uint64_t drawBelow(std::uint64_t count);

    std::uint64_t m_state[4];
};

/// The game's own stream: seeded from the device until `seedRandom` is called.
Random& gameRandom();
void seedRandom(std::uint64_t seed);
inline int randomInt(int low, int high) { return gameRandom().between(low, high); }
inline float randomFloat(float low = 0, float high = 1) { return gameRandom().real(low, high); }
template <class Range>
void shuffle(Range& items) {
    gameRandom().shuffle(items);
}

}  // namespace engine
