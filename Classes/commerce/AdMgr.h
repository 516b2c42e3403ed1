// The one road to a rewarded video: asks the host, covers the wait, and turns the host's reports into events.
// A screen that pays for a video waits through RewardedAd. Also keeps the player's ad consent.
#pragma once

#include <functional>
#include <string>

#include "commerce/AdTypes.h"
#include "common/eventEx.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Node;
}

class AdMgr {
public:
    using Event = eventEx<std::function<void(AdTypes kind, const char* placement, const char* platform)>>;

    static inline Event sEventAdDidLoad, sEventAdDidShow, sEventAdDidClick, sEventAdDidClose, sEventAdDidReward,
        sEventAdDidFinish;
    static inline std::string sVideoToken, sInterstitialToken;
    static inline bool bWatchedVideo = false;
    // Told true as a full-screen ad comes up and false as it goes, for whoever would quiet the music meanwhile.
    static inline std::function<void(bool shown)> sBgMusicCallback;

    static AdMgr* getInstance();

    static void showRewardedVideo(const std::string& token);
    // False, with no events to follow, when the host has no video ready.
    static bool showRewardedVideoOnly(const std::string& token);
    static bool hasRewardedVideoOnly(bool fetchWhenMissing);
    static void showInterstitialOnly(const std::string& token, float unused = 0);
    // The best grade that the host holds, 3 to 1; 0 for none.
    static int getRewardVideoType();
    static int getInterstitialType();

    static bool needConsent();
    static void showConsent(std::function<void(bool)> callback);
    static void onAppUpdate();

    // Reports from the host.
    static void onBannerDidLoad(const char* placement, const char* platform);
    static void onBbannerDidLoad(const char* placement, const char* platform);
    static void onNativeAdDidLoad(const char* placement, const char* platform);
    static void onInterstitialDidLoad(const char* placement, const char* platform);
    static void onRewardedVideoDidLoad(const char* placement, const char* platform);
    static void onBannerDidShow(const char* placement, const char* platform);
    static void onBannerDidClick(const char* placement, const char* platform);
    static void onBbannerDidShow(const char* placement, const char* platform);
    static void onBbannerDidClick(const char* placement, const char* platform);
    static void onNativeDidShow(const char* placement, const char* platform);
    static void onNativeDidClick(const char* placement, const char* platform);
    static void onInterstitialDidShow(const char* placement, const char* platform);
    static void onInterstitialDidClick(const char* placement, const char* platform);
    static void onInterstitialDidClose(const char* placement, const char* platform);
    static void onRewardedVideoDidShow(const char* placement, const char* platform);
    static void onRewardedVideoDidReward(const char* placement, const char* platform);
    static void onRewardedVideoDidClose(const char* placement, const char* platform);
    static void onRewardedVideoDidClick(const char* placement, const char* platform);
    static void onConsentDismissWithResult(bool consented);

    // Ad slots that this version never opens.
    static void showBBanner(const engine::Rect& pixels, const std::string& token);
    static void hideBBanner(bool forgetPending);
    static void pauseBBanner(const std::string& token);
    static void resumeBBanner(const std::string& token);
    static void showNative(const engine::Rect& pixels, const std::string& token);
    static void hideNative(bool forgetPending);
    static void pauseNative(const std::string& token);
    static void resumeNative(const std::string& token);
    static engine::Rect getBBannerRect(engine::Node* slot);
    static void showInterstitialOnly(const std::string& token, unsigned platforms, float delay);
    static bool hasSplashAd();
    static void showSplashAd();
    static bool isNeedWaitSplashAd();

    static inline std::function<void()> sShowBBNativeCallback;

private:
    static void _showRewardedVideoOnly();
    static void showInterstitial(bool onPlatforms);

    // A request counts one watched video at most: the host may still report a video that the player tapped away.
    static inline bool bVideoRequested = false;
    static inline std::function<void(bool)> sConsentCallback;
    static inline std::string sBBanerToken, sNativeToken, sInterstitialPlacement;
    static inline unsigned uPlatforms = 0;
    static inline bool bHaveBigBanner = false, bHaveNative = false;

    engine::Timers m_timers;
};
