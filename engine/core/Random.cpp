#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::uint64_t rotateLeft(std::uint64_t bits, int by) { return (bits << by) | (bits >> (64 - by)); }

// Spreads a seed over the whole state, so that nearby seeds give unrelated streams.
std::uint64_t splitMix(std::uint64_t& counter) {
    std::uint64_t bits = counter += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) {
    for (std::uint64_t& word : m_state) word = splitMix(seed);
}

std::optional<Random> Random::resumed(const State& state) {
    // The one state that never leaves itself.
    if (state == State{}) return std::nullopt;
    Random random;
    random.m_state = state;
    return random;
}

Random::State Random::state() const { return m_state; }

std::uint64_t Random::next() {
    const std::uint64_t result = rotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t shifted = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= shifted;
    m_state[3] = rotateLeft(m_state[3], 45);
    return result;
}

// In 64 bits whatever the width of size_t, so that every machine draws alike.
std::uint64_t Random::drawBelow(std::uint64_t count) {
    if (count == 0) return 0;
    // The lowest 2^64 % count values would make the first remainders likelier than the rest: they are drawn again.
    const std::uint64_t unfair = (0 - count) % count;
    std::uint64_t bits = next();
    while (bits < unfair) bits = next();
    return bits % count;
}

std::size_t Random::below(std::size_t count) { return static_cast<std::size_t>(drawBelow(count)); }

int Random::between(int low, int high) {
    if (low >= high) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(drawBelow(span)));
}

float Random::real(float low, float high) {
    // As many bits as a float's mantissa holds, so that every value is as likely.
    constexpr int kBits = 24;
    return low + (high - low) * static_cast<float>(next() >> (64 - kBits)) / (1 << kBits);
}

Random& gameRandom() {
    static Random random{std::random_device{}()};
    return random;
}

namespace {

Random& seeds() {
    static Random random{std::random_device{}()};
    return random;
}

}  // namespace

// The seeds' stream starts from the shared stream's seed spread once more, so that the two never run alike.
void seedRandom(std::uint64_t seed) {
    gameRandom() = Random(seed);
    seeds() = Random(Random(seed).next());
}

std::uint64_t drawSeed() { return seeds().next(); }

}  // namespace engine
