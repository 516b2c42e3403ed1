// The host's Firebase events, user properties, remote settings and dynamic links.
#pragma once

#include <string>

// Sends events and user properties to Firebase through the host and reads remote settings back.
// Each setting is read with a fallback of its own type. The class keeps no state.
class ZPFirebase {
public:
    static void analyticsLogEvent(const std::string& name, const std::string& params);
    static void setUserProperty(const char* name, const char* value);

    static bool getRemoteConfigBool(const char* key, bool fallback);
    static long getRemoteConfigLong(const char* key, long fallback);
    static double getRemoteConfigDouble(const char* key, double fallback);
    static std::string getRemoteConfigString(const char* key, const char* fallback);

    static void removeDynamicLink(const std::string& link);
    // Returns an empty text whatever the arguments.
    static std::string buildLink(const char*, const char*, const char*, const char*, bool) { return {}; }
    static std::string getDynamicLinks() { return {}; }
};
