// The host's ad services, and the flag that says the game itself handed the screen to the host.
#pragma once

#include <functional>
#include <string>

#include "commerce/AdTypes.h"

// Static only, with its state in the three variables at the end. No lock guards them, so keep the
// calls on one thread.
class ZPAD {
public:
    // The way to lower the flag: the ad methods that touch it only raise it.
    static void setIsPausedByApp(bool paused) { sIsPausedByApp = paused; }
    static bool getIsPausedByApp() { return sIsPausedByApp; }

    // The placement token of an ad request; the type is one of AdRequest.
    static std::string getToken(int type, int level);
    static std::string getToken(int type);
    // Affects later one-argument getToken calls; tokens already made keep their level.
    static void setCurrentLevel(int level) { sCurrentLevel = level; }
    static int getCurrentLevel() { return sCurrentLevel; }

    static void initAd();
    static bool hasAd(const std::string& placement);
    static bool hasAdWithGrades(const std::string& placement, unsigned mask);
    static bool hasAdWithPlatforms(const std::string& placement, unsigned mask);
    static int getCacheCount(AdTypes kind);
    static int getCacheCount(AdTypes kind, unsigned mask);
    static void enablePlacementSubs(const std::string& placement);

    static bool needConsent();
    static void showConsent();
    static void grantConsent();
    static void revokeConsent();

    static bool hasRewardedVideoOnly();
    static void showRewardedVideoOnly(const std::string& token);

    // Asks about the default interstitial placement, so it says nothing of one passed by name to
    // showInterstitialOnly.
    static bool hasInterstitialOnly();
    static void showInterstitialOnly(const std::string& token);
    static void showInterstitialOnly(const std::string& token, const std::string& placement);
    // The type of the second argument picks the overload: a number is a platform mask, a string a
    // placement.
    static void showInterstitialOnly(const std::string& token, unsigned platforms);
    static void qrxShowInterstitial();
    // Does nothing, so calling it doesn't make hasInterstitialOnly true.
    static void cacheInterstitial() {}
    // Calls onDone synchronously, if it holds a function.
    static void showStartInterstritial(const std::function<void()>& onDone);

    static void showBanner(bool flag, const std::string& placement);
    static void showHBanner(bool flag, const std::string& placement);
    static void hideBanner();
    // Pairs with resumeBanner for a temporary hide; hideBanner drops the request.
    static void pauseBanner();
    static void resumeBanner();
    // In design points.
    static float getBannerHeight();

    static void showBBanner(float x, float y, float width, float height, const std::string& token);
    static void resumeBBanner(const std::string& token);
    static void hideBBanner(bool flag);
    static void setNativeAdRect(float x, float y, float width, float height);
    static void showNativeAd(const std::string& style, const std::string& token);
    static void hideNativeAd(bool flag);
    static bool hasNativeAd();
    static void showBottomAd(float height);
    static void hideBottomAd();
    static bool hasSplashAd();
    static void showSplashAd();
    // Constant, so a caller that asks doesn't wait for a splash ad.
    static bool isNeedWaitSplashAd() { return false; }
    static void showCBBanner(const std::string& placement, bool flag);
    static void hideCBBanner();
    static bool isCBBannerReady();
    static bool hasMoreApps();
    static void showStickee(bool show, int position);

private:
    // The last banner request, with everything needed to issue it again.
    struct BannerData {
        // True from a show call until hideBanner, even while paused, so it means wanted rather
        // than visible.
        bool shown;
        bool flag;
        // Chooses between the two JNI show functions in resumeBanner.
        bool horizontal;
        std::string placement;
    };

    static inline bool sIsPausedByApp = false;
    // Starts at -1, which getToken(int) passes on until a level is set.
    static inline int sCurrentLevel = -1;
    // Value-initialised, so shown starts false and a pause or resume before the first show does
    // nothing.
    static inline BannerData sBannerData{};
};
