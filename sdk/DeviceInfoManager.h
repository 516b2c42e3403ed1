// What the game knows of the device: its own bundle id and the locale.
#pragma once

#include <string>
#include <string_view>

#include "sdk/Singleton.h"

namespace plinvo {

class DeviceInfoManager : public Singleton<DeviceInfoManager> {
public:
    // Starts with the locale of the environment.
    DeviceInfoManager();

    // Takes "pt_BR.UTF-8" as well as "zh-Hant-TW" or "de". Anything that names no language is American English.
    void setLocale(std::string_view locale);

    std::string getBundleId() const { return "com.orvan.varnisk"; }
    // The language with its script or region: "pt-BR", "zh-Hant". Chinese always comes with its script.
    std::string getLanguageTag() const;
    // The bare language, in the legacy form in which Indonesian is "in" and Hebrew "iw".
    std::string getLanguageCode() const;
    // Upper case; empty when the locale names no region.
    const std::string& getCountryCode() const { return m_region; }

private:
    std::string m_language;
    std::string m_script;
    std::string m_region;
};

}  // namespace plinvo
