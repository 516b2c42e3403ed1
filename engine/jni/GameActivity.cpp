// The natives of com.orvan.GameActivity: the window, frames, input and lifecycle as they reach the engine.
#include <jni.h>

#include "engine/audio/Audio.h"
#include "engine/core/Worker.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/SavedTogether.h"
#include "engine/storage/Store.h"

using namespace engine;

namespace {

// The numbers are a contract with the Java caller, which passes them as plain ints.
enum Phase { kDown, kMove, kUp };
// All touches share this id, so a second press without a release cancels the first.
constexpr int kFinger = 0;

// Copies the bytes as they are, without any conversion of the encoding.
std::string toText(JNIEnv* env, jbyteArray bytes) {
    std::string text(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

// Until the game chooses its design, a point is a pixel.
void fitDesignIntoSurface() {
    const Size pixels = Director::shared().getFrameSize();
    const Size design = winSize().width > 0 && winSize().height > 0 ? winSize() : pixels;
    Renderer::shared().setSurface(static_cast<int>(pixels.width), static_cast<int>(pixels.height), design);
}

}  // namespace

// The VM finds a native by its exported name, so the class and method names here must match the
// Java side exactly; extern "C" keeps the compiler from altering them.
#define NATIVE(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_orvan_GameActivity_##name

// The order matters: the store's path is built from the writable folder, so that folder has to be
// accepted first. A store that had to be replaced still counts as opened.
NATIVE(jboolean, openFolders)(JNIEnv* env, jclass, jbyteArray package, jbyteArray writable) {
    Files::setPackageRoot(toText(env, package));
    if (!Files::setWritableFolder(toText(env, writable))) return false;
    const auto result = Store::shared().open(Files::writableFolder() + "store.db");
    return result == Store::OpenResult::Opened || result == Store::OpenResult::Replaced;
}

NATIVE(void, surfaceChanged)(JNIEnv*, jclass, jint width, jint height) {
    // Set first, since fitDesignIntoSurface reads the frame size back.
    Director::shared().setFrameSize({width, height});
    fitDesignIntoSurface();
}

NATIVE(jboolean, start)(JNIEnv*, jclass) {
    // Lives until the function returns, so it spans the whole launch, including a failed one.
    const SavedTogether step;
    Application* application = Application::current();
    if (!application || !application->applicationDidFinishLaunching()) return false;
    // Fitted again because the game may have chosen its design size during the launch.
    fitDesignIntoSurface();
    return true;
}

NATIVE(void, step)(JNIEnv*, jclass, jfloat seconds) {
    const SavedTogether step;
    Director::shared().step(seconds);
}

// First half of a frame; finishPicture has to follow to end it.
NATIVE(void, beginPicture)(JNIEnv*, jclass) {
    Renderer::shared().beginFrame();
    Director::shared().render(Renderer::shared());
}

NATIVE(jboolean, finishPicture)(JNIEnv*, jclass, jboolean always) {
    // Has to come before endFrame, whose answer goes back to the caller.
    if (always) Renderer::shared().invalidate();
    return Renderer::shared().endFrame();
}

NATIVE(void, touch)(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    const SavedTogether step;
    // Java reports surface pixels, while listeners expect design points.
    const Vec2 point = Renderer::shared().toDesign({x, y});
    switch (phase) {
        case kDown: Input::shared().touchBegan(kFinger, point); break;
        case kMove: Input::shared().touchMoved(kFinger, point); break;
        case kUp: Input::shared().touchEnded(kFinger, point); break;
        // Every phase other than the three counts as a cancel.
        default: Input::shared().touchCancelled(kFinger);
    }
}

NATIVE(void, wheel)(JNIEnv*, jclass, jfloat x, jfloat y, jfloat notches) {
    Input::shared().wheel(Renderer::shared().toDesign({x, y}), notches);
}

NATIVE(void, back)(JNIEnv*, jclass) {
    const SavedTogether step;
    Input::shared().pressKey(kKeyBack);
}

NATIVE(void, insertText)(JNIEnv* env, jclass, jbyteArray bytes) {
    TextReceiver* receiver = Input::shared().getTextReceiver();
    if (!receiver) return;
    const std::string text = toText(env, bytes);
    // Only a lone newline is the return key; one inside a longer text is inserted with it.
    text == "\n" ? receiver->pressReturn() : receiver->insertText(text);
}

NATIVE(void, deleteBackward)(JNIEnv*, jclass) {
    if (TextReceiver* receiver = Input::shared().getTextReceiver()) receiver->deleteBackward();
}

// The game is told before the audio sleeps, and resume wakes the audio before telling the game, so
// both callbacks run on the waking side.
NATIVE(void, pause)(JNIEnv*, jclass) {
    const SavedTogether step;
    if (Application* application = Application::current()) application->applicationDidEnterBackground();
    Audio::sleep();
}

NATIVE(void, resume)(JNIEnv*, jclass) {
    const SavedTogether step;
    Audio::wake();
    if (Application* application = Application::current()) application->applicationWillEnterForeground();
}

NATIVE(void, destroy)(JNIEnv*, jclass) {
    // Waits first, so that no worker is still running when the store is reset.
    waitForWorkers();
    Store::shared().reset();
}
