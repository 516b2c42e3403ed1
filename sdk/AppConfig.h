// Remote settings: the members of an optional "remote-settings.json" in the writable folder.
#pragma once

#include "engine/core/Json.h"
#include "sdk/Singleton.h"

class AppConfig : public plinvo::Singleton<AppConfig> {
public:
    static constexpr const char* kFileName = "remote-settings.json";

    // Reads the file afresh. Before that every setting has its default.
    void cacheAppConfigInner();

    float getGameFunctionSettingFloat(std::string_view key, float fallback) const;
    bool getGameFunctionSettingBool(std::string_view key, bool fallback) const;
    std::string getGameFunctionSettingString(std::string_view key, std::string_view fallback) const;

    bool isMoreGamesEnabled() const { return getGameFunctionSettingBool("moreGames", false); }
    bool isStickeeEnabled() const { return getGameFunctionSettingBool("stickyAd", false); }
    bool isStartInterstitialEnabled() const { return getGameFunctionSettingBool("startInterstitial", false); }

private:
    engine::json::Document m_settings;
};
