/*
 * Wraps RapidJSON so that a wrong type, an absent key or a bad index yields a default instead of a
 * failed assertion. Lookups return a reference into the document or one shared null value, and the
 * keyed getters are such a lookup followed by a conversion. Writing sends strings and doubles
 * through MendingWriter first. References and spans handed out here hold only while the document
 * lives and is not changed.
 */
#include "engine/core/Json.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>
#include <limits>

namespace engine::json {
namespace {

const Value& nullValue() {
    static const Value null;
    return null;
}

// Copies nothing, so the value must not outlive `text`; here it serves only as a lookup key. An
// empty view may hold a null pointer, hence the literal.
Value borrowed(std::string_view text) {
    return Value(rapidjson::StringRef(text.empty() ? "" : text.data(), text.size()));
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        unsigned codePoint = 0;
        const bool sound = rapidjson::UTF8<>::Decode(stream, &codePoint);
        // After a bad byte only that byte is skipped, so the valid text behind it survives: 'a',
        // 0xFF, 'b' becomes 'a', U+FFFD, 'b'.
        const size_t length = sound ? stream.Tell() : 1;
        valid += sound ? text.substr(0, length) : "\xEF\xBF\xBD";
        text.remove_prefix(length);
    }
    return valid;
}

template <class Base>
struct MendingWriter : Base {
    using Base::Base;

    // The library's writer fails on NaN and infinity, which would cut the output short.
    bool Double(double number) { return Base::Double(std::isfinite(number) ? number : 0.0); }
    // Must call the String below: the base's Key would go straight to the base's String and leave
    // keys unmended.
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return String(text, length, copy); }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        const std::string valid = validUtf8({text, length});
        return Base::String(valid.c_str(), static_cast<rapidjson::SizeType>(valid.size()), copy);
    }
};

template <class Writer>
std::string writeWith(const Value& value) {
    rapidjson::StringBuffer buffer;
    MendingWriter<Writer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

template <class Integer>
Integer asInteger(const Value& value, Integer fallback) {
    if (value.Is<Integer>()) return value.Get<Integer>();
    if (!value.IsDouble()) return fallback;
    // The negated minimum is a power of two and exact as a double, which the largest int64_t is
    // not. For int the limit is 2147483648: 2147483647.9 is cut to 2147483647, while 2147483648.0
    // gives the fallback.
    const double limit = -static_cast<double>(std::numeric_limits<Integer>::min());
    return std::abs(value.GetDouble()) < limit ? static_cast<Integer>(value.GetDouble()) : fallback;
}

}  // namespace

Document parse(std::string_view text) {
    Document document;
    if (text.empty()) return document;
    // Iterative, so that deep nesting in a damaged file cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    // Text left over after the root value is an error as well.
    if (document.HasParseError()) document.SetNull();
    return document;
}

std::string write(const Value& value) { return writeWith<rapidjson::Writer<rapidjson::StringBuffer>>(value); }

std::string writePretty(const Value& value) {
    return writeWith<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(value);
}

const Value& member(const Value& object, std::string_view key) {
    if (!object.IsObject()) return nullValue();
    const auto found = object.FindMember(borrowed(key));
    return found == object.MemberEnd() ? nullValue() : found->value;
}

const Value& at(const Value& array, int index) {
    const auto all = items(array);
    return index >= 0 && index < std::ssize(all) ? all[index] : nullValue();
}

// Compares addresses, not values, so a member that is present but null still counts.
bool has(const Value& object, std::string_view key) { return &member(object, key) != &nullValue(); }

std::span<const Value> items(const Value& array) {
    if (!array.IsArray()) return {};
    return {array.Begin(), array.Size()};
}

std::span<const Value> items(const Value& object, std::string_view key) { return items(member(object, key)); }

bool asBool(const Value& value, bool fallback) {
    if (value.IsBool()) return value.GetBool();
    return value.IsNumber() ? value.GetDouble() != 0 : fallback;
}

int asInt(const Value& value, int fallback) { return asInteger(value, fallback); }
int64_t asInt64(const Value& value, int64_t fallback) { return asInteger(value, fallback); }
float asFloat(const Value& value, float fallback) {
    const double number = asDouble(value, fallback);
    // A double beyond the float range, such as 1e39, gives the fallback, not infinity.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}
double asDouble(const Value& value, double fallback) { return value.IsNumber() ? value.GetDouble() : fallback; }

std::string asString(const Value& value, std::string_view fallback) {
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string(fallback);
}

std::vector<int> asInts(const Value& array) {
    std::vector<int> numbers;
    // An item that is no number becomes 0, so the others keep their positions.
    for (const Value& item : items(array)) numbers.push_back(asInt(item));
    return numbers;
}

bool getBool(const Value& object, std::string_view key, bool fallback) { return asBool(member(object, key), fallback); }
int getInt(const Value& object, std::string_view key, int fallback) { return asInt(member(object, key), fallback); }

int64_t getInt64(const Value& object, std::string_view key, int64_t fallback) {
    return asInt64(member(object, key), fallback);
}

float getFloat(const Value& object, std::string_view key, float fallback) {
    return asFloat(member(object, key), fallback);
}

double getDouble(const Value& object, std::string_view key, double fallback) {
    return asDouble(member(object, key), fallback);
}

std::string getString(const Value& object, std::string_view key, std::string_view fallback) {
    return asString(member(object, key), fallback);
}

std::vector<int> getInts(const Value& object, std::string_view key) { return asInts(member(object, key)); }

Value text(std::string_view text, Allocator& allocator) {
    return Value(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

void put(Value& object, std::string_view key, Value value, Allocator& allocator) {
    // Whatever a non-object held before is discarded.
    if (!object.IsObject()) object.SetObject();
    const auto found = object.FindMember(borrowed(key));
    if (found != object.MemberEnd()) {
        found->value = std::move(value);
    } else {
        // The key is copied because the caller's view may end before the object does. `value` is
        // moved in without a copy, so its memory must last as long as the object.
        object.AddMember(text(key, allocator), std::move(value), allocator);
    }
}

}  // namespace engine::json
