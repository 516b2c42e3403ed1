/*
 * Tells whether a shown text can have come from a language key, by matching it against the key's
 * entry in the JSON of the current language, which is parsed once per language and then kept.
 */
#include "tools/drive/Texts.h"

#include <rapidjson/document.h>

#include <map>
#include <string_view>

#include "common/LocalizedMgr.h"
#include "engine/storage/Files.h"

namespace drive {
namespace {

// Read apart from the game's own copy, which would report every name that is no key as missing.
const rapidjson::Document& currentTexts() {
    static std::map<std::string, rapidjson::Document> languages;
    const auto [language, isNew] = languages.try_emplace(LocalizedMgr::currentLanguageCode());
    if (isNew) language->second.Parse(engine::Files::read("xdata/" + language->first + ".json").c_str());
    return language->second;
}

bool fits(std::string_view text, std::string_view pattern) {
    // Without a closed brace, the pattern has to equal the text.
    const size_t open = pattern.find('{'), close = pattern.find('}', open);
    if (close == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, open))) return false;
    // Tries every length for the placeholder, even none. For "Level 12" and "Level {n}" only the
    // end of the text leaves nothing over, as the pattern does.
    for (size_t end = open; end <= text.size(); ++end) {
        if (fits(text.substr(end), pattern.substr(close + 1))) return true;
    }
    return false;
}

}  // namespace

bool isTextOfKey(const std::string& text, const std::string& key) {
    const rapidjson::Document& texts = currentTexts();
    // FindMember may only be called on an object.
    if (!texts.IsObject()) return false;
    const auto found = texts.FindMember(key.c_str());
    return found != texts.MemberEnd() && found->value.IsString() && fits(text, found->value.GetString());
}

}  // namespace drive
