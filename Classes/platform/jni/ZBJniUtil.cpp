/*
 * Holds the parts of ZBJniUtil that need no template: logging, the exception check and the
 * conversion of text into Java objects.
 */
#include "platform/jni/ZBJniUtil.h"

#include "engine/core/Log.h"

namespace jni = engine::jni;

void ZBJniUtil::logFailure(const char* kind, const std::string& subject) {
    if (jni::javaVM()) engine::log("JNI CALL FAILED{}: {}", kind, subject);
}

// Must follow a JNI call directly, since few JNI functions may be used while an exception is
// pending.
bool ZBJniUtil::threw(JNIEnv* env, const char* method) {
    const auto exception = jni::takeException(env);
    if (exception) engine::log("The host's {} threw {}", method, *exception);
    return exception.has_value();
}

void ZBJniUtil::collectArgs(JNIEnv* env, Arguments& to, const std::string& text) {
    // The jvalue holds a bare handle; the entry in references keeps it valid until the call is
    // over.
    to.values.push_back({.l = to.references.emplace_back(jni::toJava(env, text)).get()});
}

void ZBJniUtil::collectArgs(JNIEnv* env, Arguments& to, const std::vector<std::string>& texts) {
    const jni::LocalRef type(env, env->FindClass("java/lang/String"));
    jni::LocalRef array(env, env->NewObjectArray(static_cast<jsize>(texts.size()), type.get(), nullptr));
    if (!threw(env, "string array")) {
        jsize index = 0;
        // The temporary reference ends with each statement, so a long list does not pile up local
        // references.
        for (const auto& text : texts) env->SetObjectArrayElement(array.get(), index++, jni::toJava(env, text).get());
    }
    to.values.push_back({.l = to.references.emplace_back(std::move(array)).get()});
}
