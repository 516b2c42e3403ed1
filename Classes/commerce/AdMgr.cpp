/*
 * Carries an ad from request to report. Apart from the interstitial on chosen platforms, a request
 * covers the scene, keeps its token in a static, and lets a timer ask the host 0.6 seconds later.
 * The host's answers arrive through the "Did" methods, which update the player's counts, take the
 * cover off and trigger the events. A tap on the cover runs the same methods, so listeners get the
 * same events either way.
 */
#include "commerce/AdMgr.h"

#include "analytics/TAData.h"
#include "app/StaMgr.h"
#include "commerce/AdLoading.h"
#include "data/GameDataService.h"
#include "engine/storage/Saved.h"
#include "platform/ZPAD.h"
#include "sdk/ZembraSta.h"

using AdType = plinvo::ZembraSta::AdType;

namespace {

constexpr int kUndecided = -1;
constexpr Saved<int> kConsent{"ad_gdpr", kUndecided};
constexpr int kOverlayZ = 397;
constexpr float kSecondsBeforeAsking = 0.6f;

// Tries the host's grade values 1, 2 and 4 in that order and turns them into 3, 2 and 1; a
// placement that holds both 2 and 4 gives 2.
int bestGrade(const char* placement) {
    if (ZPAD::hasAdWithGrades(placement, 1)) return 3;
    if (ZPAD::hasAdWithGrades(placement, 2)) return 2;
    return ZPAD::hasAdWithGrades(placement, 4) ? 1 : 0;
}

// `giveUp` stands in for the host's reports when the player taps the overlay.
void coverScene(const std::string& token, void (*giveUp)(const char* placement, const char* platform)) {
    ZPAD::setIsPausedByApp(true);
    if (!runningScene()) return;
    // An overlay that was removed lingers until the frame ends, and cannot be used again.
    if (!AdLoading::instance || !AdLoading::instance->isOnStage())
        runningScene()->addChild(AdLoading::create(), kOverlayZ);
    // Set anew for each request, since a cover still on stage holds the previous token. The token
    // later serves as the placement, with an empty platform.
    AdLoading::instance->setCallback(
        [giveUp](const std::string& placement, const std::string& platform) {
            ZPAD::setIsPausedByApp(false);
            giveUp(placement.c_str(), platform.c_str());
        },
        token, "");
}

void uncoverScene() {
    if (AdLoading::instance) AdLoading::instance->removeFromParent();
}

}  // namespace

AdMgr* AdMgr::getInstance() {
    static AdMgr sInstance;
    return &sInstance;
}

int AdMgr::getRewardVideoType() { return bestGrade(kVideoPlacement); }
int AdMgr::getInterstitialType() { return bestGrade(kInterstitialPlacement); }

bool AdMgr::hasRewardedVideoOnly(bool fetchWhenMissing) {
    const bool ready = ZPAD::hasRewardedVideoOnly();
    // The fetch can only help a later call; this one still returns false.
    if (!ready && fetchWhenMissing) ZPAD::enablePlacementSubs(kVideoPlacement);
    return ready;
}

void AdMgr::showRewardedVideo(const std::string& token) {
    coverScene(token, [](const char* placement, const char* platform) {
        // A tap on the cover counts as a watched video. The reward must come before the close,
        // which reads bWatchedVideo.
        onRewardedVideoDidReward(placement, platform);
        onRewardedVideoDidClose(placement, platform);
    });
    sVideoToken = token;
    bVideoRequested = true;
    getInstance()->m_timers.once("video", kSecondsBeforeAsking, _showRewardedVideoOnly);
}

bool AdMgr::showRewardedVideoOnly(const std::string& token) {
    if (!hasRewardedVideoOnly(true)) {
        plinvo::ZembraSta::getInstance()->onAdPresent(token, AdType::RewardedVideo);
        return false;
    }
    showRewardedVideo(token);
    return true;
}

void AdMgr::_showRewardedVideoOnly() { ZPAD::showRewardedVideoOnly(sVideoToken); }

void AdMgr::onRewardedVideoDidShow(const char* placement, const char* platform) {
    StaMgr::onAdShown(AdType::RewardedVideo);
    sEventAdDidShow.onTrigger(AdTypes::RewardedVideo, placement, platform);
    if (sBgMusicCallback) sBgMusicCallback(true);
    bWatchedVideo = false;
}

void AdMgr::onRewardedVideoDidReward(const char* placement, const char* platform) {
    StaMgr::onAdCompleted(AdType::RewardedVideo);
    bWatchedVideo = true;
    sEventAdDidReward.onTrigger(AdTypes::RewardedVideo, placement, platform);
}

void AdMgr::onRewardedVideoDidClose(const char* placement, const char* platform) {
    // The exchange clears the request even if nothing was watched. Once a tap on the cover has
    // counted, a late close from the host finds false here and counts nothing, though its event
    // still goes out.
    const bool counted = std::exchange(bVideoRequested, false) && bWatchedVideo;
    StaMgr::onAdClosed(AdType::RewardedVideo, counted);
    if (counted) {
        auto* player = GameDataService::getGameInstance();
        player->addWatchRewardVideos();
        TAData::getInstance()->user.set.total_rv_ad_time.setValue(player->getWatchRewardVideos());
    }
    // Cover and flag are cleared before the event, so a listener that asks for the next video at
    // once keeps its new cover.
    uncoverScene();
    bWatchedVideo = false;
    sEventAdDidClose.onTrigger(AdTypes::RewardedVideo, placement, platform);
    if (sBgMusicCallback) sBgMusicCallback(false);
}

void AdMgr::showInterstitialOnly(const std::string& token, float) {
    coverScene(token, onInterstitialDidClose);
    sInterstitialToken = token;
    getInstance()->m_timers.once("interstitial", kSecondsBeforeAsking, [] { showInterstitial(false); });
}

// Waits for the caller's delay instead of the fixed 0.6 seconds, and its ads are not added to the
// player's count.
void AdMgr::showInterstitialOnly(const std::string& token, unsigned platforms, float delay) {
    sInterstitialPlacement = token;
    uPlatforms = platforms;
    getInstance()->m_timers.once("interstitial on platforms", delay, [] { showInterstitial(true); });
}

void AdMgr::showInterstitial(bool onPlatforms) {
    if (onPlatforms) return ZPAD::showInterstitialOnly(sInterstitialPlacement, uPlatforms);
    if (!ZPAD::hasInterstitialOnly()) {
        plinvo::ZembraSta::getInstance()->onAdPresent(sInterstitialToken, AdType::Interstitial);
        ZPAD::enablePlacementSubs(kInterstitialPlacement);
        return;
    }
    ZPAD::showInterstitialOnly(sInterstitialToken);
    auto* player = GameDataService::getGameInstance();
    // Counted as soon as the host has been asked, unlike a rewarded video, which counts on
    // closing.
    player->addWatchInterVideos();
    TAData::getInstance()->user.set.total_fs_ad_time.setValue(player->getWatchInterVideos());
}

void AdMgr::onInterstitialDidClose(const char* placement, const char* platform) {
    uncoverScene();
    sEventAdDidClose.onTrigger(AdTypes::Interstitial, placement, platform);
    if (sBgMusicCallback) sBgMusicCallback(false);
}

bool AdMgr::needConsent() { return kConsent.get() == kUndecided && ZPAD::needConsent(); }

void AdMgr::showConsent(std::function<void(bool)> callback) {
    sConsentCallback = std::move(callback);
    ZPAD::showConsent();
}

void AdMgr::onAppUpdate() {
    // Only a missing answer becomes 1; a stored refusal stays 0.
    if (kConsent.get() == kUndecided) kConsent.set(1);
}

void AdMgr::onConsentDismissWithResult(bool consented) {
    kConsent.set(consented ? 1 : 0);
    // The callback is taken out before it runs, so one answer calls it once, and it may itself
    // call showConsent.
    if (const auto callback = std::exchange(sConsentCallback, nullptr)) callback(consented);
}
