// The draws of a seed are pinned: a compiler, library or machine that moved them would break repeated runs.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

using engine::Random;

// Holds either the pinned values or those just drawn. The lengths of the first four pinned lists
// decide how many draws the test makes, so adding a value to one shifts everything drawn after it.
struct Stream {
    std::uint64_t seed;
    std::vector<std::uint64_t> bits;
    // The range of wide spans three billion, more than an int can hold, so its size has to be
    // worked out in a larger or unsigned type.
    std::vector<int> dice, wide;
    std::vector<std::uint64_t> half;
    std::vector<float> reals;
    std::vector<int> shuffled;
};

// Each stream is drawn in this order from one generator.
const Stream kStreams[] = {
    {0,
     {0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0},
     {5, 4, 3, 3, 2, 2, 2, 5, 4, 5, 6, 3},
     {552696112, 1941198565, 552620055},
     {918302724222253451, 2359042628374696309, 8978915020893469597u},
     {0.302618742f, 0.645087421f, 0.913513184f, 0.97576654f, 0.780148268f},
     {6, 8, 5, 9, 4, 0, 3, 1, 2, 7}},
    {1,
     {0xb3f2af6d0fc710c5, 0x853b559647364cea, 0x92f89756082a4514},
     {6, 6, 5, 3, 4, 2, 5, 2, 5, 4, 6, 4},
     {82551273, -520680122, 1651999385},
     {2043754401061426368, 6538102727716223439, 4632772384157870116},
     {0.982245803f, 0.0109819174f, 0.881246448f, -0.144082069f, -0.210129976f},
     {2, 7, 8, 0, 3, 5, 6, 9, 1, 4}},
    {2026,
     {0x92e011592e98ae15, 0x489f37946d6d18d8, 0xd0009e279d9cdeda},
     {1, 1, 5, 3, 6, 4, 4, 4, 1, 5, 3, 2},
     {-109344452, 96800863, 1273908766},
     {4441532456539121010, 3149670789858323431, 7369310570053575199},
     {0.130849302f, 0.918415189f, 0.426367939f, 0.654745936f, -0.508077741f},
     {9, 5, 2, 4, 8, 6, 1, 0, 7, 3}},
};

TEST(RandomTest, ASeedGivesTheSameDrawsEverywhere) {
    for (const Stream& stream : kStreams) {
        SCOPED_TRACE(stream.seed);
        // One generator serves all the loops below. Swapping two of them, or drawing once more in
        // between, would change every later value.
        Random random(stream.seed);
        Stream drawn{stream.seed};
        for (size_t i = 0; i < stream.bits.size(); ++i) drawn.bits.push_back(random.next());
        for (size_t i = 0; i < stream.dice.size(); ++i) drawn.dice.push_back(random.between(1, 6));
        for (size_t i = 0; i < stream.wide.size(); ++i)
            drawn.wide.push_back(random.between(-1'000'000'000, 2'000'000'000));
        // Nearly half of all 64-bit draws are unfair for this count, so these pin how they are drawn again.
        for (size_t i = 0; i < stream.half.size(); ++i)
            drawn.half.push_back(random.below((std::uint64_t{1} << 63) + 1));
        // Three draws from the default range come first, then two from -1 to 1, matching the five
        // pinned reals. They are compared exactly; nine significant digits are enough to restore a
        // float.
        for (int i = 0; i < 3; ++i) drawn.reals.push_back(random.real());
        for (int i = 0; i < 2; ++i) drawn.reals.push_back(random.real(-1, 1));
        // The shuffle depends on the starting order as well as on the draws, so the list has to
        // begin sorted.
        drawn.shuffled = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        random.shuffle(drawn.shuffled);

        EXPECT_EQ(drawn.bits, stream.bits);
        EXPECT_EQ(drawn.dice, stream.dice);
        EXPECT_EQ(drawn.wide, stream.wide);
        EXPECT_EQ(drawn.half, stream.half);
        EXPECT_EQ(drawn.reals, stream.reals);
        EXPECT_EQ(drawn.shuffled, stream.shuffled);
    }
}

TEST(RandomTest, TheGameDrawsFromItsSeed) {
    engine::seedRandom(1);
    std::vector<std::uint64_t> bits;
    for (int i = 0; i < 3; ++i) bits.push_back(engine::gameRandom().next());
    EXPECT_EQ(bits, kStreams[1].bits);
    std::vector<int> dice;
    // randomInt() continues the generator that gameRandom() returned. The dice match the pinned
    // ones because exactly three draws precede them, as in the stream of seed 1.
    for (int i = 0; i < 12; ++i) dice.push_back(engine::randomInt(1, 6));
    EXPECT_EQ(dice, kStreams[1].dice);
}

TEST(RandomTest, AStreamGoesOnFromItsStateAndSeedsStandApartFromTheSharedStream) {
    Random random(3);
    random.next();
    // The state is taken after one draw, so the copy has to go on from there and not from the
    // seed. Both must then give the same five values.
    std::optional<Random> resumed = Random::resumed(random.state());
    ASSERT_TRUE(resumed);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(resumed->next(), random.next());
    // A value-initialised state is refused, so callers have to check the optional before they
    // draw.
    EXPECT_FALSE(Random::resumed({}));

    engine::seedRandom(4);
    const std::uint64_t seed = engine::drawSeed();
    engine::seedRandom(4);
    // A hundred draws from the shared stream must not move the next drawn seed: it depends on the
    // game's seed, not on how much has been drawn.
    for (int i = 0; i < 100; ++i) engine::randomInt(0, 9);
    EXPECT_EQ(engine::drawSeed(), seed);
    // A generator begun with the same number must not open with that seed either, or the two
    // streams would overlap.
    EXPECT_NE(seed, Random(4).next());
}

TEST(RandomTest, RangesAtTheirEdges) {
    Random random(5);
    EXPECT_EQ(random.between(4, 4), 4);
    // A reversed range gives its first argument, and a count of 0 gives 0, so neither case divides
    // by zero or loops.
    EXPECT_EQ(random.between(9, 2), 9);
    EXPECT_EQ(random.below(0), 0u);
    EXPECT_EQ(random.below(1), 0u);
    std::set<int> ends;
    for (int i = 0; i < 200; ++i) {
        // Ranges that touch the ends of int catch an overflow in the upper bound plus one. With
        // 200 rounds and a fixed seed each of the four values turns up, and anything outside them
        // would enlarge the set.
        ends.insert(random.between(INT_MAX - 1, INT_MAX));
        ends.insert(random.between(INT_MIN, INT_MIN + 1));
    }
    EXPECT_EQ(ends, (std::set{INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX}));
}

}  // namespace
