/*
 * Reads and writes JSON, passing the text through xorstr with the resource key when it is
 * scrambled.
 */
#include "common/QHUtils.h"
#include "sdk/ResourceKey.h"

rapidjson::Document QHUtils::GetJsonData(const std::string& path, bool scrambled) {
    return GetJsonDataFromStr(Files::read(path), scrambled);
}

rapidjson::Document QHUtils::GetJsonDataFromStr(const std::string& text, bool scrambled) {
    // Unscrambles first and then parses the result as plain text.
    if (scrambled) return GetJsonDataFromStr(plinvo::StringUtil::xorstr(text, plinvo::resourceKey()));
    rapidjson::Document document;
    // Iterative, so that a file of nothing but opening brackets cannot exhaust the stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) document.SetNull();
    // Text that does not parse, empty text included, comes back as a null value.
    return document;
}

std::string QHUtils::GetJsonString(const rapidjson::Value& value, bool scramble) {
    const std::string text = json::write(value);
    return scramble ? plinvo::StringUtil::xorstr(text, plinvo::resourceKey()) : text;
}
