// JSON as profiles and scripts write it. Whatever is malformed is thrown as std::runtime_error.
#pragma once

#include <rapidjson/document.h>

#include <string>

namespace shell {

// `what` names the text in the error.
rapidjson::Document parseJson(const std::string& text, const std::string& what);
std::string toJson(const rapidjson::Value& value);
// A string as it stands, anything else as JSON.
std::string toText(const rapidjson::Value& value);

// Replaces each {"$time": OFFSET, "format": ..., "as": ...} with its value; docs/testing.md has the rules.
void resolveTimes(rapidjson::Document& document, double now);

}  // namespace shell
