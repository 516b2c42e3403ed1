// The Java classes of the host that the game calls.
#pragma once

// Holds the class paths that the call tables pass to the JNI lookup. They use slashes instead of
// dots, as JNI expects, and must match the Java package and class exactly. Nothing checks them
// when compiling: after a rename on the Java side, the calls through that constant fail at run
// time.
inline constexpr const char* kZPJni = "com/orvan/bridge/ZPJni";
inline constexpr const char* kUnityFB = "com/orvan/bridge/UnityFB";
inline constexpr const char* kUnityShare = "com/orvan/bridge/UnityShare";
inline constexpr const char* kUnityFirebase = "com/orvan/bridge/UnityFirebase";
// The prefix of a constant does not tell its package: kUnityFB lies in com/orvan/bridge, this one
// in com/unity/zembra and kUnityIap in com/zembra/billing.
inline constexpr const char* kUnityAd = "com/unity/zembra/UnityAd";
inline constexpr const char* kUnityGame = "com/unity/zembra/UnityGame";
inline constexpr const char* kABTest = "com/unity/zembra/ABTest";
inline constexpr const char* kUnityAdjust = "com/unity/zembra/UnityAdjust";
inline constexpr const char* kUnitySystem = "com/unity/zembra/UnitySystem";
inline constexpr const char* kLocalConfig = "com/unity/zembra/LocalConfig";
inline constexpr const char* kShareManager = "com/unity/zembra/share/ShareManager";
inline constexpr const char* kUnityIap = "com/zembra/billing/UnityIap";
inline constexpr const char* kTA = "com/zembra/sdk/TA";
inline constexpr const char* kReviewManager = "com/zembra/googlereview/IZembraReviewManager";
inline constexpr const char* kPrivacyPolicy = "com/zembra/privacy/ZBSpreadPrivacyPolicy";
inline constexpr const char* kAnalyticsService = "com/zembra/firstpartdata/DefaultAnalyticsService";
inline constexpr const char* kRemoteConfig = "com/brackel/android/ZBFirebaseRemoteConfig";
inline constexpr const char* kPVHelper = "com/morvu/zembragameshow/PVHelper";
inline constexpr const char* kFileUtil = "com/zembra/common/util/FileUtil";
inline constexpr const char* kAppsFlyer = "com/zembra/unityappsflyer/UnityAppsFlyer";
// A different class from kABTest, despite the similar ending.
inline constexpr const char* kTEHelper = "com/zembra/engage/te/domain/ABTestHelper";
