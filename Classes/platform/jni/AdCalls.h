// The host's ad methods.
#pragma once

#include "platform/jni/CallOut.h"
#include "platform/jni/HostClasses.h"

// Gives the game function-like access to the host's ad methods. A row names a Java class and
// method, and its native type supplies the JNI signature by which the method is looked up at each
// call. A failed call comes back as false, zero or empty text, so callers need no error path of
// their own. The third field only decides what is logged when the lookup finds nothing: a chosen
// name, nothing for kSilent, or the class and method if it is left out. The banner helpers share
// the row showAdJNI and differ only in the arguments they pass.
inline constexpr CallOut<void()> initAdJNI{kUnityAd, "initAd", "initAdJNI"};
inline constexpr CallOut<bool()> needConsentJNI{kZPJni, "needConsent", "needConsentJNI"};
inline constexpr CallOut<void()> showConsentJNI{kZPJni, "showConsent", "showConsentJNI"};
// The lookup uses (Ljava/lang/String;J)Z. With int instead of long it would ask for
// (Ljava/lang/String;I)Z, which is a different Java method.
inline constexpr CallOut<bool(Text, long)> hasAdWithGradesJNI{kZPJni, "hasAdWithGrades", "hasAdWithGradesJNI"};
inline constexpr CallOut<void(Text)> enablePlacementSubsJNI{kZPJni, "enablePlacementSubs", kSilent};
// False means either that the host said no or that the call failed. A missing method leaves no
// trace in the log here.
inline constexpr CallOut<bool()> hasRewardedVideoOnlyJNI{kZPJni, "isVideoOnlyReady", kSilent};
inline constexpr CallOut<void(Text)> showRewardedVideoOnlyJNI{kZPJni, "showVideoOnly", kSilent};
inline constexpr CallOut<bool(Text)> hasInterstitialOnlyJNI{kZPJni, "hasADMobInterstitialOnly", kSilent};
// Both parameters are Text, so a swapped token and placement still compiles.
inline constexpr CallOut<void(Text token, Text placement)> showInterstitialOnlyJNI{kZPJni, "showADMobInterstitialOnly",
                                                                                   kSilent};
// A direct call gives 0 on failure, the same as a real height of 0. getBannerHeightJNI uses
// attempt() to tell the two apart.
inline constexpr CallOut<float()> getAdHeightJNI{kZPJni, "getAdHeight", kSilent};
inline constexpr CallOut<void(bool shown, bool flag, int orientation, Text token)> showAdJNI{kZPJni, "showAD", kSilent};
inline constexpr CallOut<void(Text, bool)> hideBBannerJNI{kZPJni, "hideBbanner", kSilent};

// Falls back to 50 only when the method is missing or threw. If the host answers 0, the result is
// 0, not 50.
inline float getBannerHeightJNI() { return getAdHeightJNI.attempt().value_or(50.0f); }
inline void showBannerJNI(bool flag, const Text& token) { showAdJNI(true, flag, 0, token); }
// Passes orientation 1 where showBannerJNI passes 0; the rest is the same.
inline void showHBannerJNI(bool flag, const Text& token) { showAdJNI(true, flag, 1, token); }
// Hiding is the same host call with shown set to false. It takes no token, so a caller cannot name
// one banner.
inline void hideBannerJNI() { showAdJNI(false, false, 0, ""); }

// This version never reaches the rest.
inline constexpr CallOut<void(Text placement, Text token)> resumeBBannerJNI{kZPJni, "resumeBbanner", kSilent};
// Token comes before placement here, but after it in resumeBBannerJNI.
inline constexpr CallOut<void(Text token, Text placement, float, float, float, float, bool)> showBBannerJNI{
    kZPJni, "showBbanner", kSilent};
inline constexpr CallOut<void(float, float, float, float)> setNativeAdRectJNI{kZPJni, "setNativeAdRect", kSilent};
inline constexpr CallOut<void(Text style, Text token)> showNativeAdJNI{kZPJni, "showNativeAd", kSilent};
inline constexpr CallOut<void(bool)> hideNativeAdJNI{kZPJni, "hideNativeAd", kSilent};
inline constexpr CallOut<bool(Text)> hasAdJNI{kZPJni, "hasAd", "hasAdJNI"};
inline constexpr CallOut<bool(Text, long)> hasAdWithPlatformsJNI{kZPJni, "hasAdWithPlatforms", "hasAdWithPlatformsJNI"};
inline constexpr CallOut<void(Text, Text, long)> showInterstitialWithPlatformsJNI{kZPJni, "showAdWithPlatforms",
                                                                                  "showInterstitialWithPlatformsJNI"};
inline constexpr CallOut<void(Text)> qrxShowInterstitialJNI{kZPJni, "showZembraInterstitialOnly",
                                                            "qrxShowInterstitialJNI"};
inline constexpr CallOut<void()> grantConsentJNI{kZPJni, "grantConsent"};
inline constexpr CallOut<void()> revokeConsentJNI{kZPJni, "revokeConsent"};
inline constexpr CallOut<int(long)> getAdCacheCountJNI{kZPJni, "cacheCount"};
inline constexpr CallOut<int(long, long)> getAdCacheCountWithGradesJNI{kZPJni, "cacheCountWithGrades"};
inline constexpr CallOut<bool()> hasNativeAdJNI{kZPJni, "hasNativeAd"};
// Goes to kZPJni. NativeAdProtocol_Android::showBottomAd calls a method of the same name on
// another class.
inline constexpr CallOut<void(float)> showBottomAdJni{kZPJni, "showBottomAd"};
inline constexpr CallOut<void()> hideBottomAdJni{kZPJni, "hideBottomAd"};
inline constexpr CallOut<bool()> hasSplashAdJNI{kZPJni, "hasSplashAd"};
inline constexpr CallOut<void()> showSplashAdJNI{kZPJni, "showSplashAd"};
inline constexpr CallOut<void(Text, bool)> showCBBannerJNI{kUnityAd, "showCBBanner"};
inline constexpr CallOut<void()> hideCBBannerJNI{kUnityAd, "hideCBBanner"};
inline constexpr CallOut<bool()> isCBBannerReadyJNI{kUnityAd, "isCBBannerReady"};
// A copy of the row above, so both names reach the same host method and both stay silent when it
// is missing.
inline constexpr CallOut<void(Text token, Text placement)> showInterstitialOnlyWithPlacementJNI =
    showInterstitialOnlyJNI;
inline constexpr CallOut<void(bool)> showMCAdStickeeJNI{kZPJni, "showMCAdStickee"};
inline constexpr CallOut<void()> showMoreAppJNI{kZPJni, "showMoreApp"};
inline constexpr CallOut<void()> loadChartBoostJNI{kZPJni, "loadChartBoost"};
inline constexpr CallOut<void()> showTJJNI{kZPJni, "showTJ"};

// The host has no method for these.
inline void cacheInterstitialJNI() {}
// An empty function instead of a row, so a call compiles but looks nothing up and logs nothing.
inline void openRewardUrlJNI() {}
