#include <gtest/gtest.h>

#include <string>

#include "engine/core/RecentCache.h"

namespace {

using Cache = engine::RecentCache<std::string, int>;

std::string keys(Cache& cache, const std::string& candidates) {
    std::string kept;
    for (const char key : candidates) {
        if (cache.contains(std::string(1, key))) kept += key;
    }
    return kept;
}

TEST(RecentCacheTest, OverBudgetWhatWasUsedLongestAgoGoesFirst) {
    Cache cache(30);
    for (const char key : std::string("abc")) {
        cache.add(std::string(1, key), key, 10);
        cache.trim();
    }
    // Finding one counts as using it.
    ASSERT_NE(cache.find("a"), nullptr);
    cache.trim();
    cache.add("d", 'd', 10);
    cache.trim();
    EXPECT_EQ(keys(cache, "abcd"), "acd");
    EXPECT_EQ(cache.bytes(), 30);

    // A second value for a key is not kept, and costs nothing.
    cache.add("d", 0, 10);
    EXPECT_EQ(*cache.find("d"), 'd');
    EXPECT_EQ(cache.bytes(), 30);
}

TEST(RecentCacheTest, WhatWasUsedSinceTheLastTrimStaysHoweverFarOverBudget) {
    Cache cache(25);
    cache.add("old", 0, 10);
    cache.trim();
    for (const char key : std::string("abc")) cache.add(std::string(1, key), key, 10);
    cache.trim();
    EXPECT_EQ(keys(cache, "abc"), "abc");
    EXPECT_FALSE(cache.contains("old"));
    EXPECT_EQ(cache.bytes(), 30);

    // Once they are older, the cache comes back within its budget, a little at a time.
    cache.trim();
    EXPECT_EQ(keys(cache, "abc"), "bc");
    EXPECT_EQ(cache.bytes(), 20);
}

}  // namespace
