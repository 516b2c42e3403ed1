/*
 * Checks a JSON value against what a script line expects and throws Failure when it does not fit.
 * The line gives an optional pointer, an optional operator and JSON, and one function from a table
 * of operators compares the two sides. Before a pointer is followed, the value is copied with the
 * JSON inside its texts opened up, so that one path can lead through both. The values made on the
 * way live in the allocator that is passed along, and must not outlive it.
 */
#include "tools/drive/Expectation.h"

#include <fmt/core.h>
#include <rapidjson/pointer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "host/shell/Json.h"
#include "sdk/Clock.h"

namespace drive {
namespace {

using rapidjson::Document;
using rapidjson::Value;
using Operator = bool (*)(const Value&, const Value&);

// A copy in which every text that holds a JSON object or array has become that object or array.
Value unfold(const Value& value, Document::AllocatorType& allocator) {
    if (value.IsString()) {
        Document inner;
        inner.Parse<rapidjson::kParseFullPrecisionFlag>(value.GetString());
        // Only objects and arrays are opened. The text "12" also parses, but stays a text and so
        // does not equal the number 12. The recursion copies into the caller's allocator, because
        // inner frees its own memory on return.
        if (!inner.HasParseError() && (inner.IsObject() || inner.IsArray())) return unfold(inner, allocator);
    }
    Value copy(value, allocator);
    if (copy.IsArray()) {
        for (auto& element : copy.GetArray()) element = unfold(element, allocator);
    } else if (copy.IsObject()) {
        for (auto& member : copy.GetObject()) member.value = unfold(member.value, allocator);
    }
    return copy;
}

bool isNumeric(const Value& value) { return value.IsNumber() || value.IsBool(); }
double toNumber(const Value& value) { return value.IsBool() ? value.GetBool() : value.GetDouble(); }

// The margin is for floats; the store does not tell true from 1.
bool equal(const Value& a, const Value& b) {
    // The margin holds for two bare numbers only: 2 equals 2.000001, but [2] does not equal
    // [2.000001], since whole arrays and objects are compared exactly.
    return isNumeric(a) && isNumeric(b) ? std::abs(toNumber(a) - toNumber(b)) < 1e-5 : a == b;
}

template <class Order>
bool ordered(const Value& a, const Value& b) {
    return a.IsNumber() && b.IsNumber() && Order()(a.GetDouble(), b.GetDouble());
}

// Objects may hold more than is asked at every depth: {"a":{"b":1,"c":2}} covers {"a":{"b":1}}.
// Texts and arrays in there must be equal as a whole.
bool covers(const Value& whole, const Value& part) {
    return whole.IsObject() && part.IsObject() ? has(whole, part) : equal(whole, part);
}

const std::map<std::string, Operator> kOperators = {
    {"==", equal},
    {"!=", [](const Value& a, const Value& b) { return !equal(a, b); }},
    {"<", ordered<std::less<>>},
    {"<=", ordered<std::less_equal<>>},
    {">", ordered<std::greater<>>},
    {">=", ordered<std::greater_equal<>>},
    {"has", has},
    {"lacks", [](const Value& a, const Value& b) { return !has(a, b); }},
};

Value select(const Value& root, std::string path, Document::AllocatorType& allocator) {
    // For "/items/#" the pointer becomes "/items" and its size is the result. A bare "/#" leaves
    // the empty pointer, which is the root itself.
    const bool counts = path.ends_with("/#");
    if (counts) path.resize(path.size() - 2);
    const rapidjson::Pointer pointer(path.c_str());
    if (!pointer.IsValid()) throw Failure(path + " is not a JSON pointer");
    const Value* found = pointer.Get(root);
    if (!found) return {};
    if (!counts) return {*found, allocator};
    return found->IsArray() ? Value(found->Size()) : found->IsObject() ? Value(found->MemberCount()) : Value();
}

}  // namespace

Value reach(const Value& root, const std::string& pointer, Document::AllocatorType& allocator) {
    return select(unfold(root, allocator), pointer, allocator);
}

bool has(const Value& whole, const Value& part) {
    // This comes before unfolding, so a text that holds JSON is searched as it was written. In an
    // array, a text has to equal a whole element instead.
    if (part.IsString() && !whole.IsArray()) {
        return !whole.IsNull() && shell::toText(whole).find(part.GetString()) != std::string::npos;
    }
    Document scratch;
    const Value inside = unfold(whole, scratch.GetAllocator());
    if (inside.IsArray()) {
        return std::any_of(inside.Begin(), inside.End(), [&](const Value& element) { return covers(element, part); });
    }
    if (!inside.IsObject() || !part.IsObject()) return false;
    return std::all_of(part.MemberBegin(), part.MemberEnd(), [&](const auto& wanted) {
        return inside.HasMember(wanted.name) && covers(inside[wanted.name], wanted.value);
    });
}

void expect(const std::string& what, const Value& actual, Arguments& arguments) {
    // The order of these reads is the syntax: "/a >= 3" gives the path "/a", the name ">=" and the
    // text "3", while "3" alone leaves the path empty and the name "==".
    const std::string path = arguments.peek().starts_with('/') ? arguments.text() : "";
    const std::string name = kOperators.contains(arguments.peek()) ? arguments.text() : "==";
    const std::string text = arguments.rest();
    Document wanted = shell::parseJson(text, text);
    shell::resolveTimes(wanted, plinvo::Clock::now());

    auto& allocator = wanted.GetAllocator();
    // Unfolding would turn an actual text such as "{}" into an object, which no wanted text could
    // equal.
    const bool asWritten = path.empty() && wanted.IsString();
    const Value found = asWritten ? Value(actual, allocator) : reach(actual, path, allocator);
    if (!kOperators.at(name)(found, wanted)) {
        throw Failure(fmt::format("{}{} is {:.600}, expected {} {}", what, path, shell::toJson(found), name,
                                  shell::toJson(wanted)));
    }
}

}  // namespace drive
