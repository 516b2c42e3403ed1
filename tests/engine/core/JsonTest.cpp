/*
 * Checks that reading JSON falls back instead of failing and that writing gives valid JSON for
 * awkward input. Lookups of a wrong type or range return the caller's fallback, text that does not
 * parse becomes null, and bad numbers or bytes are replaced on output.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"

namespace {

namespace json = engine::json;

TEST(JsonTest, ReadsOfTheWrongTypeOrRangeGiveTheFallback) {
    // 2.9 is cut to 2, 5000000000 fits 64 bits but not an int, and 1e300 is beyond a float. The
    // text "7" is not converted.
    const json::Document document = json::parse(R"({"n":2.9,"big":5000000000,"vast":1e300,"text":"7","list":[1,"x"]})");
    EXPECT_EQ(json::getInt(document, "n"), 2);
    EXPECT_EQ(json::getInt64(document, "big"), 5'000'000'000);
    for (const char* key : {"big", "vast", "text", "list", "absent"})
        EXPECT_EQ(json::getInt(document, key, -1), -1) << key;
    EXPECT_EQ(json::asFloat(json::member(document, "vast"), -1), -1);
    EXPECT_EQ(json::getString(document, "n", "none"), "none");
    // An element of the wrong type becomes 0, so the others keep their places.
    EXPECT_EQ(json::getInts(document, "list"), (std::vector{1, 0}));
    EXPECT_TRUE(json::items(document, "text").empty());
    EXPECT_TRUE(json::at(json::member(document, "list"), 2).IsNull());
    EXPECT_FALSE(json::has(json::member(document, "list"), "n"));
}

TEST(JsonTest, WhatIsNotJsonParsesToNull) {
    // A million open brackets would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& text : {std::string(), std::string(R"({"a":1)"), std::string(1'000'000, '[')}) {
        EXPECT_TRUE(json::parse(text).IsNull());
    }
}

TEST(JsonTest, WritesValidJsonWhateverItIsGiven) {
    json::Document document;
    auto& allocator = document.GetAllocator();
    json::put(document, "text", json::Value(1), allocator);
    json::put(document, "nan", json::Value(std::nan("")), allocator);
    // Putting "text" again replaces the value where it stands, ahead of "nan". Each bad byte
    // becomes its own U+FFFD: one for \xff and two for the cut-off \xe2\x82.
    json::put(document, "text", json::text("\"🀄\"\n\xff!\xe2\x82", allocator), allocator);
    EXPECT_EQ(json::write(document), "{\"text\":\"\\\"🀄\\\"\\n\uFFFD!\uFFFD\uFFFD\",\"nan\":0.0}");
}

}  // namespace
