/*
 * Forwards ad and consent calls to JNI, adding default placements, a paused-by-app flag and a
 * remembered banner. showBanner and showHBanner record the request in sBannerData and display it
 * through resumeBanner; pauseBanner hides it but keeps the record, so resumeBanner can bring it
 * back until hideBanner ends it. The more-games and stickee calls go to ZembraGameShow instead, if
 * AppConfig enables them.
 */
#include "platform/ZPAD.h"

#include "platform/Screen.h"
#include "platform/jni/AdCalls.h"
#include "sdk/AppConfig.h"
#include "sdk/ZembraGameShow.h"
#include "sdk/ZembraSta.h"

void ZPAD::initAd() { initAdJNI(); }
bool ZPAD::hasAd(const std::string& placement) { return hasAdJNI(placement); }
bool ZPAD::hasAdWithGrades(const std::string& placement, unsigned mask) { return hasAdWithGradesJNI(placement, mask); }
bool ZPAD::hasAdWithPlatforms(const std::string& placement, unsigned mask) {
    return hasAdWithPlatformsJNI(placement, mask);
}
void ZPAD::enablePlacementSubs(const std::string& placement) { enablePlacementSubsJNI(placement); }
bool ZPAD::needConsent() { return needConsentJNI(); }
void ZPAD::showConsent() { showConsentJNI(); }
void ZPAD::grantConsent() { grantConsentJNI(); }
void ZPAD::revokeConsent() { revokeConsentJNI(); }
bool ZPAD::hasRewardedVideoOnly() { return hasRewardedVideoOnlyJNI(); }
void ZPAD::setNativeAdRect(float x, float y, float width, float height) { setNativeAdRectJNI(x, y, width, height); }
void ZPAD::showNativeAd(const std::string& style, const std::string& token) { showNativeAdJNI(style, token); }
void ZPAD::hideNativeAd(bool flag) { hideNativeAdJNI(flag); }
bool ZPAD::hasNativeAd() { return hasNativeAdJNI(); }
void ZPAD::showBottomAd(float height) { showBottomAdJni(height); }
void ZPAD::hideBottomAd() { hideBottomAdJni(); }
bool ZPAD::hasSplashAd() { return hasSplashAdJNI(); }
void ZPAD::showSplashAd() { showSplashAdJNI(); }
void ZPAD::showCBBanner(const std::string& placement, bool flag) { showCBBannerJNI(placement, flag); }
void ZPAD::hideCBBanner() { hideCBBannerJNI(); }
bool ZPAD::isCBBannerReady() { return isCBBannerReadyJNI(); }

std::string ZPAD::getToken(int type, int level) { return plinvo::ZembraSta::getInstance()->getToken(type, level); }
// Uses the level last passed to setCurrentLevel, or -1 if there was none.
std::string ZPAD::getToken(int type) { return getToken(type, sCurrentLevel); }

int ZPAD::getCacheCount(AdTypes kind) { return getAdCacheCountJNI(static_cast<long>(kind)); }
int ZPAD::getCacheCount(AdTypes kind, unsigned mask) {
    return getAdCacheCountWithGradesJNI(static_cast<long>(kind), mask);
}

void ZPAD::showRewardedVideoOnly(const std::string& token) {
    // Raised before the host is called, so code that reads the flag while the ad comes up already
    // sees it. It stays up until setIsPausedByApp(false).
    sIsPausedByApp = true;
    showRewardedVideoOnlyJNI(token);
}

bool ZPAD::hasInterstitialOnly() { return hasInterstitialOnlyJNI(kInterstitialPlacement); }

void ZPAD::showInterstitialOnly(const std::string& token) {
    sIsPausedByApp = true;
    showInterstitialOnlyJNI(token, kInterstitialPlacement);
}

void ZPAD::showInterstitialOnly(const std::string& token, const std::string& placement) {
    sIsPausedByApp = true;
    showInterstitialOnlyWithPlacementJNI(token, placement);
}

void ZPAD::showInterstitialOnly(const std::string& token, unsigned platforms) {
    showInterstitialWithPlatformsJNI(token, kInterstitialPlacement, platforms);
}

void ZPAD::qrxShowInterstitial() {
    sIsPausedByApp = true;
    qrxShowInterstitialJNI("");
}

// Shows no ad: onDone runs before this returns, so the caller must be ready for it by then. An
// empty function is skipped.
void ZPAD::showStartInterstritial(const std::function<void()>& onDone) {
    if (onDone) onDone();
}

void ZPAD::showBanner(bool flag, const std::string& placement) {
    // Replaces the whole record, so a horizontal banner requested earlier is forgotten and won't
    // be resumed.
    sBannerData = {.shown = true, .flag = flag, .horizontal = false, .placement = placement};
    resumeBanner();
}

void ZPAD::showHBanner(bool flag, const std::string& placement) {
    sBannerData = {.shown = true, .flag = flag, .horizontal = true, .placement = placement};
    resumeBanner();
}

void ZPAD::hideBanner() {
    // Cleared so that a later resumeBanner can't bring the banner back; the other fields go unread
    // until the next show call refills them.
    sBannerData.shown = false;
    hideBannerJNI();
}

void ZPAD::pauseBanner() {
    // Leaves shown set, which is what lets resumeBanner restore the banner. With none requested,
    // the host isn't called.
    if (sBannerData.shown) hideBannerJNI();
}

void ZPAD::resumeBanner() {
    if (!sBannerData.shown) return;
    // The two JNI functions are called with the same arguments, so one pointer serves both
    // orientations.
    const auto show = sBannerData.horizontal ? showHBannerJNI : showBannerJNI;
    show(sBannerData.flag, sBannerData.placement);
}

// Turns the host's pixels into design points: a frame 2000 pixels high over 1000 points gives a
// scale of 2, so 100 pixels become 50 points.
float ZPAD::getBannerHeight() { return getBannerHeightJNI() / pixelsPerPoint().y; }

// The box goes on unconverted, and the placement is fixed; resumeBBanner and hideBBanner name the
// same one, so they act on this banner.
void ZPAD::showBBanner(float x, float y, float width, float height, const std::string& token) {
    showBBannerJNI(token, kBigBannerPlacement, x, y, width, height, true);
}

void ZPAD::resumeBBanner(const std::string& token) { resumeBBannerJNI(kBigBannerPlacement, token); }
void ZPAD::hideBBanner(bool flag) { hideBBannerJNI(kBigBannerPlacement, flag); }

// With more games disabled in the config, ZembraGameShow isn't asked.
bool ZPAD::hasMoreApps() { return AppConfig::getInstance()->isMoreGamesEnabled() && ZembraGameShow::hasMore(true); }

void ZPAD::showStickee(bool show, int position) {
    // With stickee disabled, a request to hide is dropped as well. The position matters only when
    // showing.
    if (!AppConfig::getInstance()->isStickeeEnabled()) return;
    if (show)
        ZembraGameShow::showStickee(position, "");
    else
        ZembraGameShow::hideStickee();
}
