// The big banner and the native ad of the pause and exit dialogs, and the splash ad. This version shows none of them.
#include "Prelude.h"
#include "commerce/AdMgr.h"
#include "platform/Screen.h"
#include "platform/ZPAD.h"
#include "platform/ZPPlugin.h"

namespace {
constexpr const char* kNativeStyle = "native_0";
}

// The flag and the token are kept for resumeBBanner, which can then bring the banner back without
// being given either.
void AdMgr::showBBanner(const Rect& pixels, const std::string& token) {
    bHaveBigBanner = true;
    sBBanerToken = token;
    ZPAD::showBBanner(pixels.x, pixels.y, pixels.width, pixels.height, token);
}

void AdMgr::hideBBanner(bool forgetPending) {
    bHaveBigBanner = false;
    if (forgetPending) sShowBBNativeCallback = nullptr;
    ZPAD::hideBBanner(forgetPending);
}

// Calls ZPAD directly, because AdMgr::hideBBanner would clear bHaveBigBanner and the later resume
// would then do nothing.
void AdMgr::pauseBBanner(const std::string&) {
    if (bHaveBigBanner) ZPAD::hideBBanner(false);
}

void AdMgr::resumeBBanner(const std::string& token) {
    // An empty token stands for the one kept by showBBanner. A token given here is used once and
    // does not replace the kept one.
    if (bHaveBigBanner) ZPAD::resumeBBanner(token.empty() ? sBBanerToken : token);
}

void AdMgr::showNative(const Rect& pixels, const std::string& token) {
    bHaveNative = true;
    sNativeToken = token;
    // The rectangle is set only here; resumeNative shows the ad again without setting it.
    ZPAD::setNativeAdRect(pixels.x, pixels.y, pixels.width, pixels.height);
    ZPAD::showNativeAd(kNativeStyle, token);
}

void AdMgr::hideNative(bool forgetPending) {
    bHaveNative = false;
    if (forgetPending) sShowBBNativeCallback = nullptr;
    ZPAD::hideNativeAd(forgetPending);
}

void AdMgr::pauseNative(const std::string&) {
    if (bHaveNative) ZPAD::hideNativeAd(false);
}

void AdMgr::resumeNative(const std::string& token) {
    if (bHaveNative) ZPAD::showNativeAd(kNativeStyle, token.empty() ? sNativeToken : token);
}

Rect AdMgr::getBBannerRect(Node* slot) {
    const Rect pixels = toPixels(slot->worldBox());
    const float downsampling = ZPPlugin::getDownsampling();
    // Position and size are both divided by the factor: with a downsampling of 2, a slot 600
    // pixels wide comes out as 300.
    return {pixels.origin() / downsampling, pixels.size() / downsampling};
}

bool AdMgr::hasSplashAd() { return ZPAD::hasSplashAd(); }
void AdMgr::showSplashAd() { ZPAD::showSplashAd(); }
bool AdMgr::isNeedWaitSplashAd() { return ZPAD::isNeedWaitSplashAd(); }
