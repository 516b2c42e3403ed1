/*
 * Forwards the native ad calls to one Java class. Unlike the call tables, it finds methods through
 * plinvo::JniBridge, which createGameApplication gives the Java VM, and then runs them with
 * ZBJniUtil::call.
 */
#include "platform/jni/NativeAdProtocol_Android.h"

#include "engine/core/Log.h"
#include "platform/jni/CallOut.h"
#include "sdk/JniBridge.h"

namespace {

template <class R, class... Args>
bool call(const char* method, Args... args) {
    // Borrows only the signature from CallOut: four floats and no result give (FFFF)V.
    const auto found = plinvo::JniBridge::findStaticMethod(NativeAdProtocol_Android::javaClassPath, method,
                                                           CallOut<R(Args...)>::signature().c_str());
    if (!found) engine::log("{}: {} is no found", NativeAdProtocol_Android::TAG, method);
    // A missing method, a throw and a host's no all end as false.
    return found && ZBJniUtil::call<R>(*found, method, args...).value_or(false);
}

}  // namespace

bool NativeAdProtocol_Android::hasBottomAd() { return call<bool>("hasBottomAd"); }
void NativeAdProtocol_Android::showBottomAd(float height) { call<void>("showBottomAd", height); }
void NativeAdProtocol_Android::hideBottomAd() { call<void>("hideBottomAd"); }
bool NativeAdProtocol_Android::hasInnerAd() { return call<bool>("hasInnerAd"); }
void NativeAdProtocol_Android::showInnerAd(float x, float y, float width, float height) {
    call<void>("showInnerAd", x, y, width, height);
}
void NativeAdProtocol_Android::hideInnerAd() { call<void>("hideInnerAd"); }
