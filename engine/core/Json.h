// Reading JSON that came from outside (saves, tables, host messages): every read checks the type and has a default.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

using Value = rapidjson::Value;
using Document = rapidjson::Document;
using Allocator = Document::AllocatorType;

// A null document when the text is not JSON.
Document parse(std::string_view text);

// Always valid JSON: bytes that are not UTF-8 become U+FFFD, numbers that are not finite become 0.
std::string write(const Value& value);
std::string writePretty(const Value& value);

// What is absent, or asked of something that is no object or array, reads as the null value.
const Value& member(const Value& object, std::string_view key);
const Value& at(const Value& array, int index);
bool has(const Value& object, std::string_view key);
std::span<const Value> items(const Value& array);
std::span<const Value> items(const Value& object, std::string_view key);

// Any number in range converts (a fraction is cut off); a number reads as true when it is not 0.
bool asBool(const Value& value, bool fallback = false);
int asInt(const Value& value, int fallback = 0);
int64_t asInt64(const Value& value, int64_t fallback = 0);
float asFloat(const Value& value, float fallback = 0);
double asDouble(const Value& value, double fallback = 0);
std::string asString(const Value& value, std::string_view fallback = {});
std::vector<int> asInts(const Value& array);

bool getBool(const Value& object, std::string_view key, bool fallback = false);
int getInt(const Value& object, std::string_view key, int fallback = 0);
int64_t getInt64(const Value& object, std::string_view key, int64_t fallback = 0);
float getFloat(const Value& object, std::string_view key, float fallback = 0);
double getDouble(const Value& object, std::string_view key, double fallback = 0);
std::string getString(const Value& object, std::string_view key, std::string_view fallback = {});
std::vector<int> getInts(const Value& object, std::string_view key);

// A string value that owns a copy of the text.
Value text(std::string_view text, Allocator& allocator);

// Adds or replaces a member; whatever is no object yet becomes one.
void put(Value& object, std::string_view key, Value value, Allocator& allocator);

}  // namespace engine::json
