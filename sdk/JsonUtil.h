// Typed reads at a JSON pointer such as "/productId". What is absent or of another type reads as 0, false or "".
#pragma once

#include "engine/core/Json.h"

namespace pvjson = rapidjson;

namespace plinvo {

class JsonUtil {
public:
    static bool contains(std::string_view pointer, const pvjson::Value& root);
    static int intValue(std::string_view pointer, const pvjson::Value& root);
    static int64_t int64Value(std::string_view pointer, const pvjson::Value& root);
    static double doubleValue(std::string_view pointer, const pvjson::Value& root);
    static bool booleanValue(std::string_view pointer, const pvjson::Value& root);
    static std::string stringValue(std::string_view pointer, const pvjson::Value& root);
};

}  // namespace plinvo
