// Where the player came from, by the host's AppsFlyer data, and the milestones reported back to it.
#pragma once

#include <string>

class ZBAppsFlyer {
public:
    enum NetworkChannel : int {
        Google,
        Unity,
        Applovin,
        Skyflag,
        Tapjoy,
        Adjoe,
        Mistplay,
        Kashkick,
        Smaad,
        Playio,
        AppSamurai,
        Mintegral,
    };

    // Lower case; empty until the conversion data names one.
    static inline std::string sMediaSource;

    static bool isOrganic();
    static bool isNetworkChannel(NetworkChannel channel);
    static bool isCoreChannelNetwork();
    static std::string getMediaSource(const std::string& conversionJson);
    static std::string getConversionData();

    static void setCustomerUserId(const std::string& id);
    static void logEvent(const std::string& name, const std::string& json);
    static void logRevenueEvent(const std::string& name, double amount, const std::string& currency,
                                const std::string& productId);
    static void logAndOpenStore(const std::string& appId, const std::string& campaign, const std::string& unused);
    static void logCrossPromoteImpression(const std::string& appId, const std::string& campaign);
};
