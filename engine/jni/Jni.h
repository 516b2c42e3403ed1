// The engine's JNI support: the VM, scoped references, method lookup and text conversion.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The game's entry, called once as the library loads.
void createGameApplication(JNIEnv* env);

namespace engine::jni {

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();
// The calling thread's environment, attaching it if need be; null in a process without a VM.
JNIEnv* env();

// Deletes a local reference at the end of its scope. The engine thread never returns to Java, so nothing else would.
template <class T = jobject>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T object) : m_env(env), m_object(object) {}
    template <class U>
    LocalRef(LocalRef<U>&& other) noexcept : m_env(other.m_env), m_object(std::exchange(other.m_object, nullptr)) {}
    LocalRef(LocalRef&& other) noexcept : m_env(other.m_env), m_object(std::exchange(other.m_object, nullptr)) {}
    LocalRef& operator=(LocalRef&&) = delete;
    ~LocalRef() {
        if (m_object) m_env->DeleteLocalRef(m_object);
    }

    T get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    template <class>
    friend class LocalRef;

    JNIEnv* m_env;
    T m_object;
};

struct StaticMethod {
    JNIEnv* env;
    LocalRef<jclass> owner;
    jmethodID id;
};

// Says nothing and leaves no exception behind when the class or the method is missing.
std::optional<StaticMethod> findStaticMethod(const char* className, const char* name, const char* signature);

// Clears a pending Java exception and returns its description.
std::optional<std::string> takeException(JNIEnv* env);

// Both go through UTF-16, as JNI's own UTF-8 is not the real one. What is malformed becomes U+FFFD; null reads as
// empty.
std::string toUtf8(JNIEnv* env, jstring text);
LocalRef<jstring> toJava(JNIEnv* env, std::string_view text);

}  // namespace engine::jni
