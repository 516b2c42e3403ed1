// What a script expects of a JSON value: [/POINTER] [OPERATOR] JSON.
#pragma once

#include <rapidjson/document.h>

#include <string>

#include "tools/drive/Arguments.h"

namespace drive {

// Takes the rest of the line and throws Failure unless `actual` meets it; `what` names the value in the error.
// The pointer reaches into texts that hold JSON, and gives null where there is no such member; a last step "/#" gives
// the number of elements. The operators are == (the default), !=, <, <=, >, >=, has and lacks. A text has a part of it,
// an array has an element, an object has some of its members.
void expect(const std::string& what, const rapidjson::Value& actual, Arguments& arguments);

// What the pointer reaches in `root`, looking into texts that hold JSON as `expect` does; null when nothing is there.
rapidjson::Value reach(const rapidjson::Value& root, const std::string& pointer,
                       rapidjson::Document::AllocatorType& allocator);

// Whether `whole` has `part`, in that sense.
bool has(const rapidjson::Value& whole, const rapidjson::Value& part);

}  // namespace drive
