// The host's reports on ads that pay nothing: each is passed on as an event.
#include "app/StaMgr.h"
#include "commerce/AdMgr.h"
#include "sdk/ZembraSta.h"

using AdType = plinvo::ZembraSta::AdType;

// AdTypes names the kind of ad for the event's listeners. AdType, used further down, is the
// separate enum of ZembraSta that StaMgr takes, so a handler that reports to both must pick the
// matching value from each.
void AdMgr::onBannerDidLoad(const char* placement, const char* platform) {
    sEventAdDidLoad.onTrigger(AdTypes::Banner, placement, platform);
}

void AdMgr::onBbannerDidLoad(const char* placement, const char* platform) {
    sEventAdDidLoad.onTrigger(AdTypes::BigBanner, placement, platform);
}

void AdMgr::onNativeAdDidLoad(const char* placement, const char* platform) {
    sEventAdDidLoad.onTrigger(AdTypes::Native, placement, platform);
}

void AdMgr::onInterstitialDidLoad(const char* placement, const char* platform) {
    sEventAdDidLoad.onTrigger(AdTypes::Interstitial, placement, platform);
}

void AdMgr::onRewardedVideoDidLoad(const char* placement, const char* platform) {
    sEventAdDidLoad.onTrigger(AdTypes::RewardedVideo, placement, platform);
}

void AdMgr::onBannerDidClick(const char* placement, const char* platform) {
    sEventAdDidClick.onTrigger(AdTypes::Banner, placement, platform);
}

void AdMgr::onBbannerDidClick(const char* placement, const char* platform) {
    sEventAdDidClick.onTrigger(AdTypes::BigBanner, placement, platform);
}

void AdMgr::onNativeDidClick(const char* placement, const char* platform) {
    sEventAdDidClick.onTrigger(AdTypes::Native, placement, platform);
}

void AdMgr::onRewardedVideoDidClick(const char* placement, const char* platform) {
    sEventAdDidClick.onTrigger(AdTypes::RewardedVideo, placement, platform);
}

// Of the click handlers here, this one alone also tells StaMgr; the others only raise the event.
void AdMgr::onInterstitialDidClick(const char* placement, const char* platform) {
    StaMgr::onAdClick(AdType::Interstitial);
    sEventAdDidClick.onTrigger(AdTypes::Interstitial, placement, platform);
}

// A show goes to two places, unlike a load: first to StaMgr, then to the event. The other show
// handlers below keep the same order, so StaMgr has been told before the event is raised.
void AdMgr::onBannerDidShow(const char* placement, const char* platform) {
    StaMgr::onAdShown(AdType::Banner);
    sEventAdDidShow.onTrigger(AdTypes::Banner, placement, platform);
}

void AdMgr::onBbannerDidShow(const char* placement, const char* platform) {
    StaMgr::onAdShown(AdType::BigBanner);
    sEventAdDidShow.onTrigger(AdTypes::BigBanner, placement, platform);
}

void AdMgr::onNativeDidShow(const char* placement, const char* platform) {
    StaMgr::onAdShown(AdType::Native);
    sEventAdDidShow.onTrigger(AdTypes::Native, placement, platform);
}

void AdMgr::onInterstitialDidShow(const char* placement, const char* platform) {
    StaMgr::onAdShown(AdType::Interstitial);
    sEventAdDidShow.onTrigger(AdTypes::Interstitial, placement, platform);
    // The callback is optional, and calling an empty std::function would throw, hence the test. It
    // runs last, after the event has been raised.
    if (sBgMusicCallback) sBgMusicCallback(true);
}
