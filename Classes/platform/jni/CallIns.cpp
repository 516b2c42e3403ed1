// The natives of com.orvan.UnityMessenger. The host calls them on its own threads, so each only copies its arguments
// and posts its receiver to the engine thread.
#include <cstdint>

#include "app/GameApplication.h"
#include "commerce/AdMgr.h"
#include "commerce/IapMgr.h"
#include "commerce/QrxMgr.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "platform/ZPFacebook.h"
#include "platform/ZPPlugin.h"
#include "platform/ZPShare.h"

namespace {

// Turns calls from Java into tasks for the engine. The macros at the end generate one exported
// function per Java native; it passes its arguments through copyOf, and post wraps the copies and
// a receiver in a task for the scheduler. When the task runs, lend turns the copies into the plain
// arguments that the receiver takes. The copying has to come before the post, because a JNIEnv and
// the local references passed to a native are valid only on that thread and during that call.
std::string copyOf(JNIEnv* env, jstring text) { return engine::jni::toUtf8(env, text); }
// The JNI type of the argument picks the overload. A jboolean is an unsigned byte, so it is
// compared with JNI_FALSE to get a real bool.
bool copyOf(JNIEnv*, jboolean flag) { return flag != JNI_FALSE; }
int copyOf(JNIEnv*, jint number) { return number; }
// The cast keeps the 64 bits but drops the sign: a Java -1 arrives as 18446744073709551615.
std::uint64_t copyOf(JNIEnv*, jlong number) { return static_cast<std::uint64_t>(number); }

// The pointer belongs to the string inside the task and dies with it. A receiver that needs the
// text later must copy it.
const char* lend(const std::string& text) { return text.c_str(); }
// Takes bool, int and 64-bit values. For a string the overload above wins, because a plain
// function is preferred to an equally good template.
auto lend(auto value) { return value; }

// The receiver's parameters must fit what lend yields: const char* for text, otherwise the value
// itself.
template <class Receiver, class... Copies>
void post(Receiver receiver, Copies... copies) {
    // The strings move into the task, so it owns them even if the native has returned before it
    // runs.
    engine::Scheduler::shared().post([receiver, ... copies = std::move(copies)] { receiver(lend(copies)...); });
}

// A free function for post to call without arguments. The director is looked up when the task
// runs, not when the host calls.
void endRun() { engine::Director::shared().end(); }
// Supplies the key code, which the Java call does not carry.
void pressBack() { GameApplication::onKeyReleased(engine::kKeyBack); }
void announcePurchase(const char* json) { IapMgr::onPurchaseDidSucceed(json); }

}  // namespace

// clang-format off
#define NATIVE(method) extern "C" JNIEXPORT void JNICALL Java_com_orvan_UnityMessenger_##method
// JNI finds a native by its exported name, so the first argument must match the Java method letter
// for letter. For example, onAppQuitN becomes Java_com_orvan_UnityMessenger_onAppQuitN.
#define CALL_IN_0(method, receiver) NATIVE(method)(JNIEnv*, jclass) { post(receiver); }
// A is the JNI type of the Java parameter. It selects the copyOf overload and thereby what the
// receiver gets.
#define CALL_IN_1(method, receiver, A) NATIVE(method)(JNIEnv* env, jclass, A a) { post(receiver, copyOf(env, a)); }
// Both copies are made before post is entered, still on the host's thread.
#define CALL_IN_2(method, receiver, A, B) \
    NATIVE(method)(JNIEnv* env, jclass, A a, B b) { post(receiver, copyOf(env, a), copyOf(env, b)); }

CALL_IN_0(onAppQuitN, endRun)
CALL_IN_0(onBackPressedN, pressBack)
CALL_IN_1(onProductPurchaseSucceededN, announcePurchase, jstring)
CALL_IN_1(onProductPurchaseFailedN, IapMgr::onPurchaseDidFail, jstring)
CALL_IN_1(onProductValidateSucceededN, IapMgr::onValidateProductDidSucceed, jstring)
CALL_IN_1(onConsentDismissWithResultN, AdMgr::onConsentDismissWithResult, jboolean)
CALL_IN_0(onInterstitalDidCloseN, QrxMgr::onInterstitalDidClose)
CALL_IN_2(onMoreDidRefreshN, QrxMgr::onMoreDidRefresh, jlong, jlong)
CALL_IN_1(onUnityShareResultN, ZPShare::onShareResult, jboolean)
CALL_IN_1(onFBLoginN, ZPFacebook::onLoginResult, jstring)
CALL_IN_1(onFBShareN, ZPFacebook::onShareResult, jstring)
CALL_IN_2(onFBGraphRequestN, ZPFacebook::onGraphRequest, jstring, jstring)
CALL_IN_0(onGoogleReviewLoadResultN, ZPPlugin::onLoadAppStoreReviewResult)
CALL_IN_1(onGoogleReviewShowResultN, ZPPlugin::onOpenAppStoreReviewResult, jboolean)
CALL_IN_1(onQueryNotificatonSettingN, ZPPlugin::onQueryNotificatonSetting, jboolean)
CALL_IN_2(onDataDidChangeN, ZPPlugin::onDataDidUpdate, jstring, jstring)
CALL_IN_1(onRemoteConfigN, ZPPlugin::onRemoteConfig, jboolean)
CALL_IN_1(onNetworkStatusChangeN, ZPPlugin::onNetworkStatusChange, jboolean)
CALL_IN_1(onMemoryWarnN, ZPPlugin::onMemoryWarn, jint)
CALL_IN_1(onLowMemoryDeviceN, ZPPlugin::onLowMemoryDevice, jboolean)

CALL_IN_2(onBannerLoadedN, AdMgr::onBannerDidLoad, jstring, jstring)
CALL_IN_2(onBbannerLoadedN, AdMgr::onBbannerDidLoad, jstring, jstring)
CALL_IN_2(onNativeAdLoadedN, AdMgr::onNativeAdDidLoad, jstring, jstring)
CALL_IN_2(onInterstitialLoadedN, AdMgr::onInterstitialDidLoad, jstring, jstring)
CALL_IN_2(onRewardedVideoLoadedN, AdMgr::onRewardedVideoDidLoad, jstring, jstring)
CALL_IN_2(onBannerShownN, AdMgr::onBannerDidShow, jstring, jstring)
CALL_IN_2(onBannerClickedN, AdMgr::onBannerDidClick, jstring, jstring)
CALL_IN_2(onBbannerShownN, AdMgr::onBbannerDidShow, jstring, jstring)
CALL_IN_2(onBbannerClickedN, AdMgr::onBbannerDidClick, jstring, jstring)
CALL_IN_2(onNativeAdShownN, AdMgr::onNativeDidShow, jstring, jstring)
CALL_IN_2(onNativeAdClickedN, AdMgr::onNativeDidClick, jstring, jstring)
CALL_IN_2(onInterstitialShownN, AdMgr::onInterstitialDidShow, jstring, jstring)
CALL_IN_2(onInterstitialClickedN, AdMgr::onInterstitialDidClick, jstring, jstring)
CALL_IN_2(onInterstitialDismissedN, AdMgr::onInterstitialDidClose, jstring, jstring)
CALL_IN_2(onRewardedVideoShownN, AdMgr::onRewardedVideoDidShow, jstring, jstring)
CALL_IN_2(onRewardedVideoCompletedN, AdMgr::onRewardedVideoDidReward, jstring, jstring)
CALL_IN_2(onRewardedVideoDismissedN, AdMgr::onRewardedVideoDidClose, jstring, jstring)
CALL_IN_2(onRewardedVideoClickedN, AdMgr::onRewardedVideoDidClick, jstring, jstring)
// clang-format on
