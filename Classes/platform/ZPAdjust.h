// Where the player came from, by the host's Adjust data, and the tracking of cross-promotion links.
#pragma once

#include <string>

// Answers which network a player came from and sends tracking links and events. An Attribution of
// eight texts is made from JSON or fetched by getAttribution. Questions about one network take a
// NetworkChannel, and the four inline shortcuts only pass their own constant to isNetworkChannel.
// sAttrNetwork is public and static, so the whole program shares one copy.
class ZPAdjust {
public:
    // Numbered by position from Organic = 0 to Playio = 11; a name put in the middle shifts the
    // numbers of those after it.
    enum NetworkChannel : int {
        Organic,
        Google,
        Facebook,
        Unity,
        Applovin,
        Skyflag,
        Tapjoy,
        Adjoe,
        Mistplay,
        Kashkick,
        Smaad,
        Playio,
    };

    struct Attribution {
        std::string trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, adid;
    };

    // Empty until the attribution names one.
    static inline std::string sAttrNetwork;

    static Attribution fromJson(const std::string& json);
    static Attribution getAttribution();
    static std::string getAttrNetwork();
    static std::string getPayload();

    static bool isOrganic();
    static bool isNetworkChannel(NetworkChannel channel);
    static bool isGoogleNetwork() { return isNetworkChannel(Google); }
    static bool isFacebookNetwork() { return isNetworkChannel(Facebook); }
    static bool isUnityNetwork() { return isNetworkChannel(Unity); }
    static bool isApplovinNetwork() { return isNetworkChannel(Applovin); }
    static bool isCoreChannelNetwork();

    static void trackUrl(const std::string& url, const std::string& campaign, const std::string& adgroup,
                         const std::string& creative, const std::string& label);
    static void trackEvent(const std::string& token);
    static void trackEventByName(const std::string& name);
};
