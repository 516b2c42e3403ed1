/*
 * Splits a locale name into language, script and region, from which the getters build the forms
 * that callers ask for.
 */
#include "sdk/DeviceInfoManager.h"

#include <algorithm>
#include <cstdlib>

#include "sdk/StringUtil.h"

namespace plinvo {
namespace {

// The first variable that is set and not empty wins, in the order in which POSIX ranks them.
std::string_view environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

}  // namespace

DeviceInfoManager::DeviceInfoManager() { setLocale(environmentLocale()); }

void DeviceInfoManager::setLocale(std::string_view locale) {
    // Drops the encoding and modifier: "pt_BR.UTF-8" becomes "pt_BR", then "pt-BR".
    std::string tag(locale.substr(0, locale.find_first_of(".@")));
    if (tag == "C" || tag == "POSIX") tag.clear();
    std::ranges::replace(tag, '_', '-');
    std::vector<std::string> fields = StringUtil::split(tag, "-");
    if (fields.empty()) fields = {"en", "US"};

    m_language = fields.front();
    // Desktops name Norwegian by its two written forms.
    if (m_language == "nb" || m_language == "nn") m_language = "no";
    m_script.clear();
    m_region.clear();
    // A field of four letters is a script, any other a region, so "zh-Hant-TW" fills both.
    for (size_t i = 1; i < fields.size(); ++i) (fields[i].size() == 4 ? m_script : m_region) = fields[i];
    for (char& letter : m_region) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Must follow the upper-casing, so that "zh_tw" matches too and gets "Hant".
    if (m_language == "zh" && m_script.empty()) {
        m_script = m_region == "TW" || m_region == "HK" || m_region == "MO" ? "Hant" : "Hans";
    }
}

// The script wins over the region: "zh-Hant-TW" gives "zh-Hant".
std::string DeviceInfoManager::getLanguageTag() const {
    const std::string& variant = m_script.empty() ? m_region : m_script;
    return variant.empty() ? m_language : m_language + "-" + variant;
}

std::string DeviceInfoManager::getLanguageCode() const {
    if (m_language == "id") return "in";
    if (m_language == "he") return "iw";
    return m_language;
}

}  // namespace plinvo
