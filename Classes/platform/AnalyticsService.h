// The host's first-party analytics.
#pragma once

#include <string>

// Keeps no state: each setter or event goes to the host during the call.
class AnalyticsService {
public:
    static std::string formatToJson(const std::string& key, const std::string& value);
    static void setSuperProperties(const std::string& key, const std::string& value);
    // Expects a whole JSON object as text; the overload with a key builds one.
    static void setSuperProperties(const std::string& json);
    static void setUserProperties(const std::string& json);
    static void logEvent(const std::string& name, const std::string& params);
    static void trackAdScene(const std::string& scene, const std::string& kind, bool ready);
};
