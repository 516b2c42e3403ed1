/*
 * Keeps the process's VM and hands each thread its own JNIEnv, attaching the thread when needed.
 * JNI_OnLoad must store the VM before anything asks for an environment. The lookup and exception
 * helpers clear what Java threw, since few JNI calls are allowed while an exception is pending.
 */
#include "engine/jni/Jni.h"

#include <atomic>

namespace engine::jni {
namespace {

std::atomic<JavaVM*> theVm = nullptr;

// A thread that we attached has to leave the VM before it ends.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};

}  // namespace

void setJavaVM(JavaVM* vm) { theVm = vm; }

JavaVM* javaVM() { return theVm; }

JNIEnv* env() {
    JavaVM* vm = theVm;
    if (!vm) return nullptr;
    void* found = nullptr;
    // Threads the VM already knows skip this branch, so they get no Attachment and are never
    // detached here. A daemon thread doesn't hold up the VM's shutdown.
    if (vm->GetEnv(&found, JNI_VERSION_1_6) == JNI_EDETACHED &&
        vm->AttachCurrentThreadAsDaemon(&found, nullptr) == JNI_OK) {
        thread_local Attachment attachment;
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(found);
}

std::optional<StaticMethod> findStaticMethod(const char* className, const char* name, const char* signature) {
    JNIEnv* current = env();
    if (!current) return std::nullopt;
    LocalRef owner(current, current->FindClass(className));
    const jmethodID id = owner ? current->GetStaticMethodID(owner.get(), name, signature) : nullptr;
    // A missing class or method also leaves a Java exception pending, which would upset the
    // caller's next JNI call.
    if (!id) {
        current->ExceptionClear();
        return std::nullopt;
    }
    return StaticMethod{current, std::move(owner), id};
}

std::optional<std::string> takeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    const LocalRef thrown(env, env->ExceptionOccurred());
    // Cleared before the calls below; the local reference keeps the exception object usable.
    env->ExceptionClear();

    const LocalRef type(env, env->GetObjectClass(thrown.get()));
    const jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    const LocalRef text(env, toString ? static_cast<jstring>(env->CallObjectMethod(thrown.get(), toString)) : nullptr);
    // toString may itself throw. The result is then an empty string, which still differs from the
    // nullopt for no exception.
    if (env->ExceptionCheck()) env->ExceptionClear();
    return toUtf8(env, text.get());
}

}  // namespace engine::jni

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::setJavaVM(vm);
    createGameApplication(engine::jni::env());
    return JNI_VERSION_1_6;
}
