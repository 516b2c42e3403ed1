// What runs as the host loads the library, and the natives of its template service.
#include <memory>

#include "app/GameApplication.h"
#include "engine/core/Log.h"
#include "engine/jni/Jni.h"
#include "sdk/JniBridge.h"

void createGameApplication(JNIEnv*) {
    static std::unique_ptr<GameApplication> application;
    engine::log("main: createGameApplication");
    plinvo::JniBridge::setJavaVM(engine::jni::javaVM());
    application = std::make_unique<GameApplication>();
}

// clang-format off
#define NATIVE(method) extern "C" JNIEXPORT void JNICALL Java_com_orvan_bridge_PubShareService_##method

NATIVE(pictureDidSave)(JNIEnv*, jclass) {}
NATIVE(changeTotalMoney)(JNIEnv*, jclass) {}
NATIVE(didReceiveRewardResponse)(JNIEnv*, jclass) {}
NATIVE(didFailToReceiveRewardResponse)(JNIEnv*, jclass) {}
NATIVE(didCompleteVideo)(JNIEnv*, jclass) {}
NATIVE(showWarnVideo)(JNIEnv*, jclass) {}
NATIVE(removeWarnVideo)(JNIEnv*, jclass) {}
NATIVE(didPurchaseSuccess)(JNIEnv*, jclass) {}
NATIVE(onUnityAdsVideoCompleted)(JNIEnv*, jclass) {}
NATIVE(endDirector)(JNIEnv*, jclass) { engine::log("---endDirector"); }

// The writable folder stays the one that the host named at start.
NATIVE(setWritablePaht)(JNIEnv* env, jclass, jstring path) {
    if (path) engine::log("The host suggests the writable path {}", engine::jni::toUtf8(env, path));
}
// clang-format on
