// The host's analytics, game-report and attribution methods.
#pragma once

#include "platform/jni/CallOut.h"
#include "platform/jni/HostClasses.h"

// Carries the game's analytics events, user properties, level reports and attribution queries to
// the host. The rows hold no state: a call builds its signature from the row's type, finds the
// Java method and runs it at once on the calling thread. Void rows return whether the method ran
// to its end, while the others return the host's answer or false, zero or empty text. A caller
// that must tell a real answer from a failure has to use attempt() instead of calling the row
// directly.
inline constexpr CallOut<bool()> taGetIsEnabledJNI{kTA, "isUserEnabled", "taGetIsEnabledJNI"};
inline constexpr CallOut<void(bool)> taEnableJNI{kTA, "userEnable", "taEnableJNI"};
// Empty text can mean a missing method, a throw or a null answer as well as an empty id.
inline constexpr CallOut<Text()> taGetDeviceIdJNI{kTA, "getDeviceId", "taGetDeviceIdJNI"};
inline constexpr CallOut<Text()> taGetAccountIdJNI{kTA, "getAccountId", "taGetAccountIdJNI"};
inline constexpr CallOut<void(Text)> taLoginJNI{kTA, "login", "taLoginJNI"};
inline constexpr CallOut<void(Text, Text)> taTrackJNI{kTA, "track", "taTrackJNI"};
inline constexpr CallOut<void(Text)> taSetSuperPropertiesJNI{kTA, "setSuperProperties", "taSetSuperPropertiesJNI"};
inline constexpr CallOut<void(Text)> taUserSetJNI{kTA, "userSet", "taUserSetJNI"};
inline constexpr CallOut<void(Text)> taUserSetOnceJNI{kTA, "userSetOnce", "taUserSetOnceJNI"};
inline constexpr CallOut<void(Text)> taUserAddJNI{kTA, "userAdd", "taUserAddJNI"};
// Looks for the overload that takes two strings. sendGameStateJni in DeviceCalls.h names the same
// Java method with one string, which is a separate overload.
inline constexpr CallOut<void(Text, Text)> onGameEventJni{kUnityGame, "onGameEvent", "onGameEventJni"};
inline constexpr CallOut<void(int, int, Text)> onPlayLevelJni{kUnityGame, "onPlayLevel", "onPlayLevelJni"};
inline constexpr CallOut<void(int, int, Text)> onExitLevelJni{kUnityGame, "onExitLevel", "onExitLevelJni"};
// The signature is (IZILjava/lang/String;)V. The order is that of ZPUnityGame::onLevelEnd: level,
// ended, levelAgain, text. Since bool and int convert to each other, the compiler accepts a
// swapped pair.
inline constexpr CallOut<void(int, bool, int, Text)> onLevelEndJni{kUnityGame, "onLevelEnd", "onLevelEndJni"};
inline constexpr CallOut<void(int)> onUserLevelJni{kUnityGame, "onUserLevel", "onUserLevelJni"};
inline constexpr CallOut<void(Text, Text)> firAnalyticsLogEventJNI{kUnityFirebase, "analyticsLogEvent",
                                                                   "firAnalyticsLogEventJNI"};

// This version never reaches the rest.
inline constexpr CallOut<Text()> taGetDistinctIdJNI{kTA, "getDistinctId"};
inline constexpr CallOut<void()> taLogoutJNI{kTA, "logout"};
inline constexpr CallOut<void()> taUserDeleteJNI{kTA, "userDelete"};
inline constexpr CallOut<void(Text, Text)> taTrackFirstEventJNI{kTA, "trackFirstEvent"};
inline constexpr CallOut<void(Text, Text, Text)> taTrackUpdatableEventJNI{kTA, "trackUpdatableEvent"};
inline constexpr CallOut<void(Text, Text, Text)> taTrackOverWritableEventJNI{kTA, "trackOverWritableEvent"};
inline constexpr CallOut<void(Text)> taUserAppendJNI{kTA, "userAppend"};
inline constexpr CallOut<void(Text)> taUserUnsetJNI{kTA, "userUnset"};
inline constexpr CallOut<void(bool)> taEnableTrackRevenueJNI{kTA, "enableTrackRevenue"};
inline constexpr CallOut<void(Text, Text)> setFirebaseUserPropertyJni{kUnityFirebase, "setUserProperty"};
inline constexpr CallOut<void(Text)> firRemoveDynamicLinkJNI{kUnityFirebase, "removeDynamicLink"};
// This row and the three below take a second argument of the same type as the result. It is passed
// to the host and plays no part when the call itself fails.
inline constexpr CallOut<bool(Text, bool)> getFirebaseBoolJni{kRemoteConfig, "getBoolean"};
// If the host lacks the method, a call with "x" and 7 returns 0, not 7; attempt("x",
// 7).value_or(7) would return 7.
inline constexpr CallOut<long(Text, long)> getFirebaseLongJni{kRemoteConfig, "getLong"};
inline constexpr CallOut<double(Text, double)> getFirebaseDoubleJni{kRemoteConfig, "getDouble"};
inline constexpr CallOut<Text(Text, Text)> getFirebaseStringJni{kRemoteConfig, "getString"};
inline constexpr CallOut<void(Text)> setSuperPropertiesJni{kAnalyticsService, "setSuperProperties"};
inline constexpr CallOut<void(Text)> setUserPropertiesJni{kAnalyticsService, "setUserProperties"};
inline constexpr CallOut<void(Text, Text)> logEventJni{kAnalyticsService, "logEvent"};
inline constexpr CallOut<void(Text, Text, bool)> trackAdSceneJni{kAnalyticsService, "trackAdScene"};
// False also when the method is missing or threw, so it does not prove the opposite answer.
inline constexpr CallOut<bool()> adjustIsOrganicJNI{kUnityAdjust, "isOrganic"};
inline constexpr CallOut<Text()> adjustGetAttributionJNI{kUnityAdjust, "adjustGetAttribution"};
inline constexpr CallOut<void(Text)> adjustTrackEventJNI{kUnityAdjust, "adjustTrackEvent"};
inline constexpr CallOut<void(Text)> trackEventByNameJNI{kUnityAdjust, "trackEventByName"};
// Five parameters of one type: the compiler cannot check their order, only their number.
inline constexpr CallOut<void(Text, Text, Text, Text, Text)> adjustTrackUrlJNI{kUnityAdjust, "adjustTrackUrl"};
inline constexpr CallOut<Text(Text, Text, Text, Text, bool)> firBuildLinkJNI{kUnityFirebase, "buildLink"};
inline constexpr CallOut<Text()> firGetDynamicLinksJNI{kUnityFirebase, "getDynamicLinks"};
