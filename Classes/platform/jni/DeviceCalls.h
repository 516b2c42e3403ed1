// The host's store, device, app and reminder methods.
#pragma once

#include "platform/jni/CallOut.h"
#include "platform/jni/HostClasses.h"

// Reaches the host's services outside ads and analytics: purchases, app and device facts, dialogs,
// store reviews, test groups, vibration and reminders. Like the other call tables it holds only
// constants; the work happens in CallOut, which derives the Java signature from the row's type and
// looks the method up anew at each call. Changing a parameter or result type here therefore
// changes which Java method is sought, and a mismatch shows up at run time, not when compiling.
// Rows marked kSilent leave no log line when the method is missing, though a Java exception is
// still logged.
inline constexpr CallOut<void(Text)> startpurchaseJNI{kUnityIap, "purchase", kSilent};
// The result says only that the Java method ran to its end. Purchase outcomes come in separately,
// through the natives in CallIns.cpp.
inline constexpr CallOut<void(Text)> validateProductIdentifiersJNI{kUnityIap, "validate", kSilent};
inline constexpr CallOut<Text()> getAppNameJNI{kZPJni, "getAppName", "getAppNameJNI"};
inline constexpr CallOut<Text()> getDeviceModelJNI{kZPJni, "getDeviceModel", "getDeviceModelJNI"};
inline constexpr CallOut<Text()> getSystemVersionJNI{kZPJni, "getSystemVersion", "getSystemVersionJNI"};
inline constexpr CallOut<void(Text)> openURLJNI{kZPJni, "openURL", "openURLJNI"};
// A missing method gives empty text and no log line, so a caller that shows the version should
// expect an empty one.
inline constexpr CallOut<Text()> getAppVersionJNI{kZPJni, "getAppVersion", kSilent};
// Gives 0 on failure, which cannot be told from a screen without an inset.
inline constexpr CallOut<int()> getSafeAreaBottomJNI{kZPJni, "getSafeAreaBottom", kSilent};
inline constexpr CallOut<void(Text)> gotoAppStoreJNI{kZPJni, "gotoAppStore", "gotoAppStoreJNI"};
inline constexpr CallOut<void()> loadAppStoreReviewJNI{kReviewManager, "loadGoogleReview", "loadAppStoreReviewJNI"};
inline constexpr CallOut<void()> startAppStoreReviewJNI{kReviewManager, "startGoogleReview", "startAppStoreReviewJNI"};
inline constexpr CallOut<void(Text)> toastJNI{kZPJni, "toast", "toastJNI"};
// The signature has three strings and no result. The compiler cannot notice if two of them change
// places.
inline constexpr CallOut<void(Text, Text, Text)> showMessageDialogJNI{kZPJni, "showSystemAlert",
                                                                      "showMessageDialogJNI"};
inline constexpr CallOut<void()> showExitConfirmDlgJNI{kZPJni, "showExitConfirmDlg", kSilent};
inline constexpr CallOut<void()> showPrivacyPolicyJNI{kZPJni, "showPrivacyPolicy", kSilent};
inline constexpr CallOut<void()> showTermsJNI{kPrivacyPolicy, "showTerms", "showTermsJNI"};
inline constexpr CallOut<bool(Text)> isTestOnJni{kZPJni, "isTestOn", "isTestOnJni"};
// A missing method is logged as getRemoteConfigGroupJni, not under this constant's name, which
// matters when searching the log.
inline constexpr CallOut<Text()> getGroupJni{kABTest, "getGroup", "getRemoteConfigGroupJni"};
inline constexpr CallOut<void()> ackGroupJni{kABTest, "ackGroup", kSilent};
// Takes two ints and goes to kUnitySystem. The row vibrateJNI, which differs only in the case of
// its ending, takes none and goes to kZPJni.
inline constexpr CallOut<void(int, int)> vibrateJni{kUnitySystem, "vibrate", "vibrate"};
inline constexpr CallOut<Text(Text)> fetchAssetsFileListJni{kUnitySystem, "fetchAssetsFileList", kSilent};
// Without a log name the failure line is built from the class and method: JNI CALL FAILED (with
// return): com/morvu/zembragameshow/PVHelper.getPersistentDeviceIdEx.
inline constexpr CallOut<Text()> getPersistentDeviceIdExJni{kPVHelper, "getPersistentDeviceIdEx"};
// The signature is (Ljava/lang/String;Ljava/lang/String;II)V. The text comes before the title, and
// the delay in seconds before the id. The parameter names only document the order; the compiler
// ignores them.
inline constexpr CallOut<void(Text text, Text title, int seconds, int id)> setLocalNotificationJNI{
    kZPJni, "setNotificationNew", kSilent};
// Four ints in a row follow the two strings, in the order weekday, hour, minute, id. A swapped
// pair compiles and reaches the host as it is.
inline constexpr CallOut<void(Text text, Text title, int weekday, int hour, int minute, int id)> setWeekNotificationJNI{
    kZPJni, "setWeekNotification", "setWeekNotificationJNI"};
inline constexpr CallOut<void(int)> cancelLocalNotificationJNI{kZPJni, "cancelNotificationNew", kSilent};

// This version never reaches the rest.
inline constexpr CallOut<Text()> getAppPackageJNI{kZPJni, "getAppPackage"};
inline constexpr CallOut<Text()> getAppStoreNameJNI{kZPJni, "getAppStoreName"};
inline constexpr CallOut<int()> getAppVersionCodeJNI{kZPJni, "getAppVersionCode"};
inline constexpr CallOut<bool(Text)> isAppInstalledJNI{kZPJni, "isAppInstalled"};
inline constexpr CallOut<void()> queryNotificationSettingJNI{kZPJni, "queryNotificationSetting"};
inline constexpr CallOut<void()> doNotificationAuthorizationJNI{kZPJni, "doNotificationAuthorization"};
// The two long values travel as 64-bit J parameters. An int passed by a caller is widened first,
// because the call operator takes the types of the row, not those of the caller.
inline constexpr CallOut<void(Text, Text, long, long, int)> setRepeatingNotificationJNI{kZPJni,
                                                                                        "setRepeatingNotification"};
inline constexpr CallOut<void()> vibrateJNI{kZPJni, "vibrate"};
inline constexpr CallOut<void()> onBackPressedJNI{kZPJni, "onBackPressed"};
inline constexpr CallOut<void()> gotoRateAppJNI{kZPJni, "gotoRateApp"};
inline constexpr CallOut<bool()> shouldShowRewardJNI{kZPJni, "shouldShowReward"};
inline constexpr CallOut<void(Text)> loadRewardRequestJNI{kZPJni, "loadRewardRequest"};
inline constexpr CallOut<void()> cancleRewardRequestJNI{kZPJni, "cancleRewardRequest"};
inline constexpr CallOut<void()> openPortalUrlJNI{kZPJni, "openPortalUrl"};
inline constexpr CallOut<void()> addToScreenJNI{kZPJni, "addToScreen"};
inline constexpr CallOut<Text()> getAlbumPathJNI{kZPJni, "getAlbumPath"};
inline constexpr CallOut<bool()> isChargingBoostOpenJNI{kZPJni, "isChargingBoostOpen"};
inline constexpr CallOut<void()> showChargingBoostAlertJNI{kZPJni, "showChargingBoostAlert"};
// A third review method beside loadGoogleReview and startGoogleReview, with its own entry on the
// same Java class.
inline constexpr CallOut<void()> openAppStoreReviewJNI{kReviewManager, "openGoogleReview"};
inline constexpr CallOut<bool()> isAppPausedByUserJNI{kUnityGame, "isAppPausedByUser"};
// The one-string overload of onGameEvent. onGameEventJni in AnalyticsCalls.h reaches the one with
// two strings.
inline constexpr CallOut<void(Text)> sendGameStateJni{kUnityGame, "onGameEvent"};
inline constexpr CallOut<bool()> isABUndefindedJNI{kABTest, "isUndefined"};
inline constexpr CallOut<int()> getABCodeJNI{kABTest, "getCode"};
inline constexpr CallOut<int()> getABVersionCodeJNI{kABTest, "getVersionCode"};
inline constexpr CallOut<void(int, int)> updateABCodeJNI{kABTest, "updateCode"};
// Takes no fallback argument: a missing method, a throw and a null answer all come back as empty
// text.
inline constexpr CallOut<Text(Text)> getABStringJni{kABTest, "getString"};
inline constexpr CallOut<double()> getStatusBarHeightJni{kUnitySystem, "getStatusBarHeight"};
inline constexpr CallOut<bool()> isGestureModeJni{kUnitySystem, "isGestureMode"};
inline constexpr CallOut<bool(Text)> copyTextToClipboardJni{kUnitySystem, "copyTextToClipboard"};
inline constexpr CallOut<void(bool)> setStatusBarModeJni{kUnitySystem, "setStatusBarMode"};
// False also when the call fails, so it is no proof that the device is offline.
inline constexpr CallOut<bool()> isNetworkConnectedJni{kUnitySystem, "isNetworkConnected"};
inline constexpr CallOut<Text()> getWritableFilePathJni{kFileUtil, "getWritableFilePath"};
inline constexpr CallOut<Text()> getStaIdJni{kLocalConfig, "getStaId"};
inline constexpr CallOut<Text()> getFbPageJni{kLocalConfig, "getFbPage"};
inline constexpr CallOut<Text()> getFeedbackEmailJni{kLocalConfig, "getFeedbackEmail"};
inline constexpr CallOut<int(Text)> getIntValueJni{kLocalConfig, "getIntValue"};
// Returns 0 when the call fails. Use attempt() where 0 is a meaningful setting.
inline constexpr CallOut<double(Text)> getDoubleValueJni{kLocalConfig, "getDoubleValue"};
inline constexpr CallOut<bool(Text)> getBoolValueJni{kLocalConfig, "getBoolValue"};
inline constexpr CallOut<Text(Text)> getStringValueJni{kLocalConfig, "getStringValue"};
inline constexpr CallOut<Text(Text)> getAdjustEventTokenJni{kLocalConfig, "getAdjustEventToken"};
inline constexpr CallOut<bool(Text)> getTestConfigValueJni{kLocalConfig, "getTestConfigValue"};
// Calls getString, while getStringValueJni calls getStringValue on the same class; they are two
// separate host methods.
inline constexpr CallOut<Text(Text)> localConfigGetStirngJNI{kLocalConfig, "getString"};
inline constexpr CallOut<void(int)> cancelIssuedNotificationJNI{kZPJni, "cancelIssuedNotification"};
inline constexpr CallOut<void()> openFullVersionURLJNI{kZPJni, "openFullVersionURL"};
