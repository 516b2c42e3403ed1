/*
 * Wraps the static methods of one Java class, so that C++ can call them with plain arguments. The
 * call template builds the signature, opens a local frame and converts the arguments;
 * invokeAndPopFrame makes the call, closes that frame and turns a Java exception into a C++ one.
 */
#include "host/shell/Activity.h"

#include <stdexcept>

#include "host/shell/Paths.h"

namespace shell {

Activity::Activity(JNIEnv* env) : m_env(env) {
    jclass found = env->FindClass("com/orvan/GameActivity");
    if (!found) {
        // The failed lookup leaves a Java exception pending, with which hardly any JNI call may be
        // made.
        env->ExceptionClear();
        throw std::runtime_error("the host's classes are missing from " + paths::javaClasses());
    }
    // A local reference would not outlast its frame, while every later call needs the class.
    m_class = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    call("prepare");
}

void Activity::load() { call("load", paths::library()); }

jvalue Activity::convert(const std::string& value) {
    const auto length = static_cast<jsize>(value.size());
    jbyteArray bytes = m_env->NewByteArray(length);
    m_env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(value.data()));
    return {.l = bytes};
}

bool Activity::invokeAndPopFrame(const char* method, const std::string& signature, const jvalue* values) {
    bool answer = false;
    // A missing method gives a null id and a pending exception, so it is reported below just like
    // a method that threw.
    jmethodID id = m_env->GetStaticMethodID(m_class, method, signature.c_str());
    if (id && signature.ends_with('Z')) {
        answer = m_env->CallStaticBooleanMethodA(m_class, id, values);
    } else if (id) {
        m_env->CallStaticVoidMethodA(m_class, id, values);
    }
    const bool threw = m_env->ExceptionCheck();
    // Describing the exception also clears it, which leaves the environment usable after the
    // throw.
    if (threw) m_env->ExceptionDescribe();
    m_env->PopLocalFrame(nullptr);
    if (threw) throw std::runtime_error(std::string("the host's ") + method + " failed");
    return answer;
}

}  // namespace shell
