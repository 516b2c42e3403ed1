/*
 * Loads the settings file into one JSON document and answers typed lookups from it, each with the
 * caller's fallback.
 */
#include "sdk/AppConfig.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace json = engine::json;

void AppConfig::cacheAppConfigInner() {
    const std::string text = engine::Files::read(engine::Files::writableFolder() + kFileName);
    // Replaces the whole document, so a setting that has gone from the file returns to its
    // fallback. Empty text is not worth a log line.
    m_settings = json::parse(text);
    if (!text.empty() && !m_settings.IsObject()) engine::log("{} holds no JSON object and is ignored", kFileName);
}

float AppConfig::getGameFunctionSettingFloat(std::string_view key, float fallback) const {
    return json::getFloat(m_settings, key, fallback);
}

bool AppConfig::getGameFunctionSettingBool(std::string_view key, bool fallback) const {
    return json::getBool(m_settings, key, fallback);
}

std::string AppConfig::getGameFunctionSettingString(std::string_view key, std::string_view fallback) const {
    return json::getString(m_settings, key, fallback);
}
