/*
 * Passes attribution queries and milestone events to JNI, and works out which ad network brought
 * the player. For that, isNetworkChannel takes media_source from the conversion JSON, keeps it
 * lower-cased in sMediaSource and looks in it for the names listed for the channel.
 */
#include "platform/ZBAppsFlyer.h"

#include "engine/core/Json.h"
#include "platform/AdNetworks.h"
#include "platform/jni/ZBAppsFlyerJni.h"

namespace {

using enum ZBAppsFlyer::NetworkChannel;

// Keep names in lower case, since they are sought in lower-cased text. Playio has two entries, and
// either one is enough.
constexpr NetworkName kNetworkNames[] = {
    {Google, "google"},       {Unity, "unity"},   {Applovin, "applovin"}, {Skyflag, "skyflag"},
    {Tapjoy, "tapjoy"},       {Adjoe, "adjoe"},   {Mistplay, "mistplay"}, {Kashkick, "kashkick"},
    {Smaad, "smaad"},         {Playio, "playio"}, {Playio, "gnacompany"}, {AppSamurai, "appsamurai"},
    {Mintegral, "mintegral"},
};

}  // namespace

bool ZBAppsFlyer::isOrganic() { return ZBAppsFlyerJni::isOrganic(); }
std::string ZBAppsFlyer::getConversionData() { return ZBAppsFlyerJni::getConversionData(); }
void ZBAppsFlyer::setCustomerUserId(const std::string& id) { ZBAppsFlyerJni::setCustomerUserId(id); }
void ZBAppsFlyer::logEvent(const std::string& name, const std::string& json) { ZBAppsFlyerJni::logEvent(name, json); }
void ZBAppsFlyer::logRevenueEvent(const std::string& name, double amount, const std::string& currency,
                                  const std::string& productId) {
    ZBAppsFlyerJni::logRevenueEvent(name, amount, currency, productId);
}
void ZBAppsFlyer::logCrossPromoteImpression(const std::string& appId, const std::string& campaign) {
    ZBAppsFlyerJni::logCrossPromoteImpression(appId, campaign);
}

// The third argument is ignored; only the app id and campaign reach the host.
void ZBAppsFlyer::logAndOpenStore(const std::string& appId, const std::string& campaign, const std::string&) {
    ZBAppsFlyerJni::logAndOpenStore(appId, campaign);
}

std::string ZBAppsFlyer::getMediaSource(const std::string& conversionJson) {
    return lowerCased(engine::json::getString(engine::json::parse(conversionJson), "media_source"));
}

bool ZBAppsFlyer::isNetworkChannel(NetworkChannel channel) {
    const std::string data = getConversionData();
    // An empty source is tried again on the next call; once one is found, later conversion data no
    // longer changes it. A source "Google_X" is kept as "google_x" and matches Google.
    if (sMediaSource.empty()) sMediaSource = getMediaSource(data);
    return isOnChannel(sMediaSource, channel, kNetworkNames);
}

// Organic players count as core, and for them the conversion data isn't read.
bool ZBAppsFlyer::isCoreChannelNetwork() {
    return isOrganic() || isNetworkChannel(Google) || isNetworkChannel(Unity) || isNetworkChannel(Applovin);
}
