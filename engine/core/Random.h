// The one source of chance, so that a seeded run can be repeated exactly: the same seed gives the same draws with
// every compiler and library, on every machine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace engine {

/// A seeded stream of numbers (xoshiro256**, its state filled by SplitMix64). A value: a copy goes on where the
/// original stood.
class Random {
public:
    using State = std::array<std::uint64_t, 4>;

    explicit Random(std::uint64_t seed);
    /// Goes on where the stream that had `state` stood; nothing for a state that no stream has.
    static std::optional<Random> resumed(const State& state);
    State state() const;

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

    Random() = default;

    State m_state;
};

/// The stream shared by the whole process: seeded from the device until `seedRandom` is called.
Random& gameRandom();
/// Seeds the shared stream, and the seeds that `drawSeed` hands out.
void seedRandom(std::uint64_t seed);
/// A seed for a stream of its own, such as a game's: from a stream apart from the shared one, so that the shared
/// stream's draws never change it.
std::uint64_t drawSeed();
inline int randomInt(int low, int high) { return gameRandom().between(low, high); }
inline float randomFloat(float low = 0, float high = 1) { return gameRandom().real(low, high); }
template <class Range>
void shuffle(Range& items) {
    gameRandom().shuffle(items);
}

}  // namespace engine
