/*
 * Reads typed values out of a JSON tree by JSON Pointer. The typed readers share one lookup that
 * puts a null value in place of a missing one, and leave it to the engine's conversions what null
 * becomes.
 */
#include "sdk/JsonUtil.h"

#include <rapidjson/pointer.h>

namespace plinvo {
namespace {

namespace json = engine::json;

// An empty pointer means the root itself. One that does not parse, such as "a" without its leading
// slash, finds nothing.
const json::Value* find(std::string_view pointer, const json::Value& root) {
    if (pointer.empty()) return &root;
    const rapidjson::Pointer path(pointer.data(), pointer.size());
    return path.IsValid() ? path.Get(root) : nullptr;
}

const json::Value& valueAt(std::string_view pointer, const json::Value& root) {
    // Static, because a reference to it is returned.
    static const json::Value null;
    const json::Value* value = find(pointer, root);
    return value ? *value : null;
}

}  // namespace

// A member whose value is null still counts as contained, though the typed readers treat it like a
// missing one.
bool JsonUtil::contains(std::string_view pointer, const pvjson::Value& root) { return find(pointer, root) != nullptr; }

int JsonUtil::intValue(std::string_view pointer, const pvjson::Value& root) {
    return json::asInt(valueAt(pointer, root));
}

int64_t JsonUtil::int64Value(std::string_view pointer, const pvjson::Value& root) {
    return json::asInt64(valueAt(pointer, root));
}

double JsonUtil::doubleValue(std::string_view pointer, const pvjson::Value& root) {
    return json::asDouble(valueAt(pointer, root));
}

bool JsonUtil::booleanValue(std::string_view pointer, const pvjson::Value& root) {
    return json::asBool(valueAt(pointer, root));
}

std::string JsonUtil::stringValue(std::string_view pointer, const pvjson::Value& root) {
    return json::asString(valueAt(pointer, root));
}

}  // namespace plinvo
