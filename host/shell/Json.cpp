/*
 * Parses profile and script JSON, turns values back into text, and replaces time rules by moments
 * computed from a given now. resolveTimes walks the document through resolve, which hands an
 * object with a $time member to timeValue; that gets the moment from addOffset and shapes it by
 * the rule's format and as members.
 */
#include "host/shell/Json.h"

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace shell {
namespace {

using Allocator = rapidjson::Document::AllocatorType;

std::tm localTime(double seconds) {
    const auto whole = std::time_t(seconds);
    std::tm local{};
    localtime_r(&whole, &local);
    return local;
}

double startOfDay(double now) {
    std::tm day = localTime(now);
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    // With -1, mktime works out whether summer time holds at midnight, which may differ from now
    // on the day of a change.
    day.tm_isdst = -1;
    return double(std::mktime(&day));
}

int secondsIn(char unit) {
    switch (unit) {
        case 's': return 1;
        case 'm': return 60;
        case 'h': return 3600;
        case 'd': return 86400;
        default: return 0;
    }
}

// Adds the terms from left to right: midnight-2d+30m starts at local midnight, then adds -172800
// and 1800 seconds. An empty offset leaves time as it is.
double addOffset(double time, const std::string& offset) {
    constexpr std::string_view kMidnight = "midnight";
    const char* term = offset.c_str();
    if (offset.starts_with(kMidnight)) {
        time = startOfDay(time);
        term += kMidnight.size();
    }
    while (*term) {
        char* unit = nullptr;
        const double amount = std::strtod(term, &unit);
        // strtod leaves unit at term when it finds no number. A number without a unit meets the
        // end of the text, which counts 0 and is refused too.
        if (unit == term || !secondsIn(*unit)) throw std::runtime_error(offset + " is no offset such as -2d+30m");
        time += amount * secondsIn(*unit);
        term = unit + 1;
    }
    return time;
}

std::string memberText(const rapidjson::Value& object, const char* name, const char* otherwise) {
    return object.HasMember(name) ? toText(object[name]) : otherwise;
}

rapidjson::Value timeValue(const rapidjson::Value& rule, double now, Allocator& allocator) {
    double number = addOffset(now, toText(rule["$time"]));
    std::string text = std::to_string(int64_t(number));
    const bool formatted = rule.HasMember("format");
    if (formatted) {
        char buffer[128];
        const std::tm local = localTime(number);
        text.assign(buffer, std::strftime(buffer, sizeof buffer, toText(rule["format"]).c_str(), &local));
        // A format such as %Y%m%d makes 20261226 the number as well, so a rule can ask for it as
        // an int. Text that starts with no number gives 0.
        number = std::atof(text.c_str());
    }
    const std::string kind = memberText(rule, "as", formatted ? "text" : "double");
    if (kind == "int") return rapidjson::Value(int64_t(number));
    if (kind == "double") return rapidjson::Value(number);
    if (kind == "text") return {text.c_str(), allocator};
    throw std::runtime_error("a time is an int, a double or a text, not " + kind);
}

void resolve(rapidjson::Value& value, double now, Allocator& allocator) {
    if (value.IsArray()) {
        for (auto& element : value.GetArray()) resolve(element, now, allocator);
    } else if (value.IsObject() && value.HasMember("$time")) {
        value = timeValue(value, now, allocator);
    } else if (value.IsObject()) {
        for (auto& member : value.GetObject()) resolve(member.value, now, allocator);
    }
}

}  // namespace

rapidjson::Document parseJson(const std::string& text, const std::string& what) {
    rapidjson::Document document;
    // Full precision gives the double nearest to the written decimal, which the faster default
    // does not promise.
    if (document.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str()).HasParseError()) {
        throw std::runtime_error(fmt::format("{} is not JSON (at byte {}: {})", what, document.GetErrorOffset(),
                                             rapidjson::GetParseError_En(document.GetParseError())));
    }
    return document;
}

std::string toJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

std::string toText(const rapidjson::Value& value) {
    // The length is passed so that a string with a zero character inside stays whole.
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : toJson(value);
}

void resolveTimes(rapidjson::Document& document, double now) { resolve(document, now, document.GetAllocator()); }

}  // namespace shell
