/*
 * Asks the host's Adjust data where the player came from and sends events back to it.
 * getAttribution turns the host's JSON into a structure on each call, while getAttrNetwork keeps
 * the first non-empty network name in sAttrNetwork. The channel checks search that name, and
 * getPayload picks one field of the attribution as the campaign's payload.
 */
#include "platform/ZPAdjust.h"

#include "engine/core/Json.h"
#include "platform/AdNetworks.h"
#include "platform/jni/AnalyticsCalls.h"

namespace {

using enum ZPAdjust::NetworkChannel;

// Several names may lead to one channel: "unattributed" counts as Facebook. Names are matched as
// lower-case substrings, so "gmosmaad" needs that whole text, not just "smaad".
constexpr NetworkName kNetworkNames[] = {
    {Google, "google"},         {Facebook, "facebook"}, {Facebook, "instagram"}, {Facebook, "messenger"},
    {Facebook, "unattributed"}, {Unity, "unity"},       {Applovin, "applovin"},  {Skyflag, "skyflag"},
    {Tapjoy, "tapjoy"},         {Adjoe, "adjoe"},       {Mistplay, "mistplay"},  {Kashkick, "kashkick"},
    {Smaad, "gmosmaad"},        {Playio, "playio"},
};

}  // namespace

bool ZPAdjust::isOrganic() { return adjustIsOrganicJNI(); }
void ZPAdjust::trackUrl(const std::string& url, const std::string& campaign, const std::string& adgroup,
                        const std::string& creative, const std::string& label) {
    adjustTrackUrlJNI(url, campaign, adgroup, creative, label);
}
void ZPAdjust::trackEvent(const std::string& token) { adjustTrackEventJNI(token); }
void ZPAdjust::trackEventByName(const std::string& name) { trackEventByNameJNI(name); }

ZPAdjust::Attribution ZPAdjust::fromJson(const std::string& json) {
    const auto data = engine::json::parse(json);
    const auto text = [&](const char* key) { return engine::json::getString(data, key); };
    return {.trackerToken = text("tracker_token"),
            .trackerName = text("tracker_name"),
            .network = text("network"),
            .campaign = text("campaign"),
            .adgroup = text("adgroup"),
            .creative = text("creative"),
            .clickLabel = text("clickLabel"),
            .adid = text("adid")};
}

ZPAdjust::Attribution ZPAdjust::getAttribution() { return fromJson(adjustGetAttributionJNI()); }

std::string ZPAdjust::getAttrNetwork() {
    // An empty answer isn't kept, so the host is asked again next time. The name keeps its case
    // here; isNetworkChannel lowers a copy.
    if (sAttrNetwork.empty()) sAttrNetwork = getAttribution().network;
    return sAttrNetwork;
}

bool ZPAdjust::isNetworkChannel(NetworkChannel channel) {
    const std::string network = lowerCased(getAttrNetwork());
    // Organic has no entry in kNetworkNames, so it has to be asked of the host; the table would
    // answer false.
    return channel == Organic ? isOrganic() : isOnChannel(network, channel, kNetworkNames);
}

bool ZPAdjust::isCoreChannelNetwork() {
    return isOrganic() || isGoogleNetwork() || isUnityNetwork() || isApplovinNetwork();
}

std::string ZPAdjust::getPayload() {
    const Attribution from = getAttribution();
    // Without a network there is no source to describe, so the result is empty even if other
    // fields are filled.
    if (from.network.empty()) return {};
    // With adgroup "A" and creative "B", Google and Facebook give "A" and other networks "B". An
    // empty first choice falls back to the other field, and two empty ones give an empty string.
    const bool groupFirst = isGoogleNetwork() || isFacebookNetwork();
    const std::string& preferred = groupFirst ? from.adgroup : from.creative;
    const std::string& other = groupFirst ? from.creative : from.adgroup;
    return preferred.empty() ? other : preferred;
}
