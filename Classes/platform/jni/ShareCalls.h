// The host's sharing and social methods.
#pragma once

#include "platform/jni/CallOut.h"
#include "platform/jni/HostClasses.h"

// Hands sharing, album and social requests to the host, through the same lookup and failure rules
// as the other call tables. Void rows report only that the Java method ran, not that the player
// shared anything. At the end stand plain functions that reach no Java code but can be called like
// the rows.
inline constexpr CallOut<void(Text, Text, Text)> shareViaOSJNI{kUnityShare, "shareViaOS", "shareViaOSJNI"};
inline constexpr CallOut<void(Text, Text)> openSocialLinkJni{kUnityShare, "openSocialLink", "openSocialLinkJni"};

// This version never reaches the rest.
inline constexpr CallOut<void(Text, Text, Text)> shareFileJni{kShareManager, "shareFile"};
inline constexpr CallOut<void(Text)> saveToAlbumWithFileJNI{kZPJni, "saveToAlbumWithFile"};
inline constexpr CallOut<void(Text)> shareByEmailWithFileJNI{kZPJni, "shareByEmailWithFile"};
inline constexpr CallOut<void()> showPickPhotoWindowJNI{kZPJni, "showPickPhotoWindow"};
inline constexpr CallOut<void(Text, Text)> showNativeShareUIJNI{kZPJni, "showNativeShareUI"};
inline constexpr CallOut<void()> showLoadingIndicatorJNI{kZPJni, "showLoadingIndicator"};
inline constexpr CallOut<void()> hideLoadingIndicatorJNI{kZPJni, "hideLoadingIndicator"};
inline constexpr CallOut<void(Text)> fbLoginJNI{kUnityFB, "login"};
inline constexpr CallOut<void()> fbLogoutJNI{kUnityFB, "logout"};
// False also when the method is missing or threw.
inline constexpr CallOut<bool()> fbIsLoginJNI{kUnityFB, "isLogin"};
inline constexpr CallOut<Text()> fbGetTokenJNI{kUnityFB, "getToken"};
inline constexpr CallOut<bool()> fbIsMessengerInstalledJNI{kUnityFB, "isMessengerInstalled"};
inline constexpr CallOut<bool()> canShare2MessengerJNI{kUnityFB, "canShare2Messenger"};
// Six strings in a row: the compiler checks their number but not their order.
inline constexpr CallOut<void(Text, Text, Text, Text, Text, Text)> fbShare2MessengerJNI{kUnityFB, "share2Messenger"};
inline constexpr CallOut<void(Text, Text)> fbLogEventJNI{kUnityFB, "logEvent"};
inline constexpr CallOut<void(Text)> fbLogEventAchievedLevelJNI{kUnityFB, "logEventAchievedLevel"};
// The bool comes first, which gives the signature (ZLjava/lang/String;)V.
inline constexpr CallOut<void(bool, Text)> fbLogEventCompletedTutorialJNI{kUnityFB, "logEventCompletedTutorial"};
inline constexpr CallOut<void(Text, Text)> fbGraphRequestJNI{kUnityFB, "graphRequest"};
inline constexpr CallOut<bool()> canShareJNI{kZPJni, "canShare"};

// The host has no method for these.
inline void fbFetchFriendsJNI() {}
inline void fbSendRequestJNI() {}
inline void fbInviteJNI() {}
inline void fbShareJNI() {}
// Returns empty text, just as a text row does when its call fails.
inline Text fbGetPromotionCodesJNI() { return {}; }
