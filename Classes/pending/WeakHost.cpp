// Inert bodies that give way to the real ones as soon as those are linked.
#include "commerce/AdMgr.h"
#include "commerce/IapMgr.h"
#include "commerce/QrxMgr.h"
#include "platform/ZBAppsFlyer.h"
#include "platform/ZPAD.h"
#include "platform/ZPIAP.h"
#include "platform/ZPPlugin.h"
#include "platform/ZPSpread.h"
#include "platform/ZPUnityGame.h"

// A strong definition with the same signature replaces a weak one at link time. A differing
// parameter list makes a separate function, and this one stays.
[[gnu::weak]] void ZPIAP::validateProductIdentifiers(const std::string&) {}
[[gnu::weak]] void QrxMgr::cacheMoreItems() {}
[[gnu::weak]] std::vector<plinvo::AppMoreItem> QrxMgr::getMoreItems() { return {}; }
// ZBAppsFlyer.cpp defines this and isNetworkChannel strongly, so linking that file switches both
// to the host's data.
[[gnu::weak]] bool ZBAppsFlyer::isOrganic() { return false; }
[[gnu::weak]] bool ZBAppsFlyer::isNetworkChannel(NetworkChannel) { return false; }
[[gnu::weak]] void ZPPlugin::startAppStoreReview(std::function<void(bool)>) {}
[[gnu::weak]] void ZPPlugin::loadAppStoreReview(std::function<void()>) {}
[[gnu::weak]] void ZPPlugin::gotoAppStore(const char*) {}
[[gnu::weak]] void ZPPlugin::showMessageDialog(const std::string&, const std::string&, const std::string&) {}
[[gnu::weak]] void ZPPlugin::ackGroup() {}
// An empty result, so a caller must cope with a product that has no price.
[[gnu::weak]] IapMgr::Prices IapMgr::GetAllIapPrices() { return {}; }
[[gnu::weak]] void ZPUnityGame::onGameEvent(const std::string&, const std::string&) {}
[[gnu::weak]] bool ZPUnityGame::isTestOn(const std::string&) { return false; }
[[gnu::weak]] void ZPUnityGame::onUserLevel(int) {}
// Gives way to the body in ZPAD.cpp, which starts the ads through JNI.
[[gnu::weak]] void ZPAD::initAd() {}
[[gnu::weak]] int AdMgr::getRewardVideoType() { return 0; }
[[gnu::weak]] int AdMgr::getInterstitialType() { return 0; }
[[gnu::weak]] std::string ZPSpread::getAppVersion() { return {}; }
