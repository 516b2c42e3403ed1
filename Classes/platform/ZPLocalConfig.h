// Values configured on the host's side.
#pragma once

#include <string>

// Gives read access to the host's configuration, by fixed getters or by key with the type named in
// the getter. It has no setters and keeps no state.
class ZPLocalConfig {
public:
    static std::string getStaId();
    static std::string getFbPage();
    static std::string getFeedbackEmail();
    static int getIntValue(const std::string& key);
    static double getDoubleValue(const std::string& key);
    static bool getBoolValue(const std::string& key);
    static std::string getStringValue(const std::string& key);
    static std::string getAdjustEventToken(const std::string& key);
    static bool getTestConfigValue(const std::string& key);
};
