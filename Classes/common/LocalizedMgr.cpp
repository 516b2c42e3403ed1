/*
 * Turns keys, file paths and font requests into the versions for the interface's language. The
 * language is worked out afresh from the stored choice, the device and the list given to
 * setLanguages, while the parsed texts stay cached on the singleton under m_languageCode. An empty
 * m_languageCode marks that cache as stale, and the next text lookup fills it. setLanguages has to
 * run before the first lookup, which needs its list and folder.
 */
#include "common/LocalizedMgr.h"

#include <fmt/format.h>

#include "Prelude.h"
#include "common/LocalizedFormat.h"
#include "engine/text/TextLayout.h"
#include "sdk/DeviceInfoManager.h"

namespace {

constexpr Saved<std::string> kPreferredLanguage{"PREFERRED_LANGUAGE"};
constexpr const char* sSimplifiedChineseTags[] = {"zh-Hans", "zh-CN"};
const std::map<std::string, std::string> sLanguageFallbacks = {{"pt-BR", "pt"}, {"pt-PT", "pt"}};

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Numbers and finished texts pass through the lookup too; only words joined like "shop_title" are taken for keys.
bool looksLikeKey(const std::string& text) {
    const auto keyCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // The underscore test comes first: it proves that the text is not empty, so text[0] can be
    // read.
    return contains(text, "_") && std::islower(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, keyCharacter);
}

}  // namespace

LocalizedMgr* LocalizedMgr::getInstance() {
    static LocalizedMgr sInstance;
    return &sInstance;
}

void LocalizedMgr::setLanguages(const std::string& languages, const std::string& folder) {
    sLanguages = languages;
    // Marks the loaded texts as stale. Otherwise a reload that arrives at the same code would
    // return early and keep the texts of the old folder.
    getInstance()->m_languageCode.clear();
    sLocalizedStringPath = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
}

void LocalizedMgr::setFont(const std::string& code, const std::string& fontFile) { sFonts[code] = fontFile; }

void LocalizedMgr::setDefaultLanguages(const std::string& code) { m_defaltLanguage = code; }

bool LocalizedMgr::isListed(const std::string& code) { return contains(sLanguages, code); }

std::string LocalizedMgr::getLanguage() {
    const auto* device = plinvo::DeviceInfoManager::getInstance();
    const std::string tag = device->getLanguageTag();
    const std::string code = isListed(tag) ? tag : device->getLanguageCode();

    if (contains(code, "zh")) {
        const auto inTag = [&](const char* simplified) { return contains(tag, simplified); };
        // With "zh-Hans" listed, the tag "zh-CN" gives "zh-Hans" and "zh-TW" gives "zh-Hant".
        // Without it both give "zh-Hant", listed or not, so callers check the result.
        return isListed("zh-Hans") && std::ranges::any_of(sSimplifiedChineseTags, inTag) ? "zh-Hans" : "zh-Hant";
    }
    // Devices still report these two by their retired codes.
    if (code == "in") return "id";
    if (code == "iw") return "he";
    return code;
}

std::string LocalizedMgr::getLanguageCode() {
    // The stored choice is returned without a look at the list; currentLanguageCode checks it
    // before its texts are loaded.
    if (std::string preferred = getPreferredLanguage(); !preferred.empty()) return preferred;
    const std::string device = getLanguage();
    return isListed(device) ? device : m_defaltLanguage;
}

std::string LocalizedMgr::currentLanguageCode() {
    const std::string code = getLanguageCode();
    return isListed(code) && Files::exists(localizedStringFilePath(code)) ? code : m_defaltLanguage;
}

std::string LocalizedMgr::getRecommendLanguage() {
    const std::string device = getLanguage();
    return device == m_defaltLanguage || isListed(device) ? device : "";
}

std::string LocalizedMgr::getPreferredLanguage() { return kPreferredLanguage.get(); }

void LocalizedMgr::setPreferredLanguage(const std::string& code) {
    // Has to precede the reload, which reads the stored choice back to find the code.
    kPreferredLanguage.set(code);
    getInstance()->reloadLocalizedStrings();
}

void LocalizedMgr::reloadLocalizedStrings() {
    const std::string code = currentLanguageCode();
    if (code == m_languageCode) return;
    m_strings = rapidjson::Document();
    // Set before the read, which builds its path from it. It stays set when the read fails, so
    // later lookups do not try the file again each time.
    m_languageCode = code;
    TextLayout::setLanguage(code);
    if (!readLocalizedStrings()) log("cannot read the language file {}", localizedStringFilePath(code));
}

bool LocalizedMgr::readLocalizedStrings() {
    const std::string text = Files::read(localizedStringFilePath(m_languageCode));
    if (text.size() < 3) return false;
    // Parsed aside, so that a syntax error leaves m_strings as it was. The parser copies the
    // strings, so they outlive `text`.
    rapidjson::Document parsed;
    if (parsed.Parse(text.c_str()).HasParseError()) return false;
    m_strings.Swap(parsed);
    return !m_strings.IsNull();
}

std::string LocalizedMgr::localizedString(const std::string& key) {
    if (m_languageCode.empty()) reloadLocalizedStrings();
    const json::Value& text = json::member(m_strings, key);
    if (!text.IsString() && looksLikeKey(key)) reportMissing("text " + key);
    return json::asString(text, key);
}

std::string LocalizedMgr::getLocalizedString(const std::string& key) { return getInstance()->localizedString(key); }

std::string LocalizedMgr::localizedAndroidString(const std::string& key) { return "@string/" + key; }

std::string LocalizedMgr::localizedStringFilePath(const std::string& code) {
    return sLocalizedStringPath + code + ".json";
}

std::string LocalizedMgr::localizedFilePath(const std::string& path, const std::string& code) {
    std::string variant = path;
    // Without a dot rfind gives npos, which min turns into the end of the path: "a/b" becomes
    // "a/b-ja".
    variant.insert(std::min(path.rfind('.'), path.size()), "-" + code);
    return Files::exists(variant) ? variant : "";
}

std::string LocalizedMgr::getLocalizedFile(const std::string& path) {
    const std::string code = getLanguageCode();
    if (path.empty() || !isListed(code)) return path;
    std::string variant = localizedFilePath(path, code);
    const auto fallback = sLanguageFallbacks.find(code);
    // For "pt-BR", "a/b.png" is tried as "a/b-pt-BR.png", then as "a/b-pt.png", and is otherwise
    // kept.
    if (variant.empty() && fallback != sLanguageFallbacks.end() && isListed(fallback->second)) {
        variant = localizedFilePath(path, fallback->second);
    }
    return variant.empty() ? path : variant;
}

std::string LocalizedMgr::getFont() {
    auto font = sFonts.find(getLanguageCode());
    if (font == sFonts.end()) font = sFonts.find(m_defaltLanguage);
    return font == sFonts.end() ? "" : font->second;
}

// A pattern that does not fit its arguments is logged and shown raw, so the format error never
// reaches the caller.
std::string formatOrKeep(const std::string& pattern, fmt::format_args args) {
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error& error) {
        log("cannot format \"{}\": {}", pattern, error.what());
        return pattern;
    }
}
