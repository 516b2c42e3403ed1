// The host's TE service for A/B tests and activities.
#pragma once

#include <string>
#include <vector>

// Static forwarding with no state of its own, so there is nothing to create or release.
class ZBTE {
public:
    static void initApi(const std::string& appId, const std::string& server, const std::string& userId, long timeout,
                        bool debug);
    // Both user and extra are strings, so swapping them compiles unnoticed.
    static void requestABTest(const std::vector<std::string>& keys, const std::string& user, const std::string& extra);
    static void requestActivity(const std::vector<std::string>& keys, const std::string& user,
                                const std::string& extra);
    static std::string getStrategyInfo(const std::string& key);
    static std::string getConfigParams(const std::string& key);
    // Asks a different JNI function than getConfigParams, though the two look alike.
    static std::string getActivityConfigParams(const std::string& key);
    static bool isInABTest(const std::string& key);
    static void setLevel(int level);
    static void setCohortDays(int days);
    static void setActiveDays(int days);
    static void setPayAmount(float amount);
    // Takes text, unlike the numeric setters above, and passes it on unparsed.
    static void setSystemActivate(const std::string& value);
};
