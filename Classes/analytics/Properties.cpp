/*
 * Turns a list of properties into the text of a payload. FormatModels walks the list in order, and
 * DocAddModel converts each set value by its type and, if asked, clears its flag.
 */
#include "analytics/Properties.h"

#include "engine/core/Json.h"
#include "sdk/Sta.h"
#include "sdk/StringUtil.h"

namespace analytics {
namespace {

namespace json = engine::json;

void DocAddModel(bool clearSet, json::Document& document, Property& property) {
    if (!property.isSet) return;
    const auto toJson = [&]<class T>(const T& value) {
        // A string needs the document's allocator for its JSON value; numbers and booleans are
        // built directly.
        if constexpr (std::is_same_v<T, std::string>) {
            return json::text(value, document.GetAllocator());
        } else {
            return json::Value(value);
        }
    };
    json::put(document, property.key, std::visit(toJson, property.value), document.GetAllocator());
    if (clearSet) property.isSet = false;
}

}  // namespace

std::string FormatModels(bool clearSet, Properties& properties) {
    json::Document document;
    for (Property& property : properties) DocAddModel(clearSet, document, property);
    // A new rapidjson document is null and not an object, so it tells whether anything was added.
    return document.IsObject() ? json::write(document) : "";
}

Time FormatTime(long seconds) {
    const plinvo::Sta::Date date = plinvo::Sta::localDate(seconds);
    return plinvo::StringUtil::format("%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day, date.hour,
                                      date.minute, date.second);
}

}  // namespace analytics
