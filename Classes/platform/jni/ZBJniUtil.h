// Calls a static Java method with native arguments. Every call to the host ends here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/jni/Jni.h"

// Carries a call from native types to JNI and back. callStatic finds the method and passes it to
// call, which CallOut and NativeAdProtocol_Android use directly after a lookup of their own.
// There, collectArgs turns the arguments into jvalues, callStaticReturn picks the JNI function
// that fits the result type, and threw checks for a Java exception before the result is used. The
// argument types and the signature must agree, because JNI reads the jvalues as the signature
// says.
class ZBJniUtil {
public:
    static constexpr const char* SYMBOL_INT = "I";
    // J, because L opens a class name in a JNI signature, as in SYMBOL_STR.
    static constexpr const char* SYMBOL_LONG = "J";
    static constexpr const char* SYMBOL_FLOAT = "F";
    static constexpr const char* SYMBOL_DOUBLE = "D";
    static constexpr const char* SYMBOL_BOOL = "Z";
    static constexpr const char* SYMBOL_VOID = "V";
    static constexpr const char* SYMBOL_STR = "Ljava/lang/String;";
    static constexpr const char* SYMBOL_STR_ARR = "[Ljava/lang/String;";

    // A void method answers whether it ran to its end.
    template <class R>
    using Result = std::conditional_t<std::is_void_v<R>, bool, R>;

    // Joins the symbols from left to right: "Z" with SYMBOL_STR and "J" gives
    // (Ljava/lang/String;J)Z. Without parameters, "V" gives ()V.
    template <class... Symbols>
    static std::string getSig(const std::string& result, Symbols... parameters) {
        return (std::string("(") + ... + parameters) + ")" + result;
    }

    // Returns true only if the method was found and did not throw.
    template <class... Args>
    static bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                               const Args&... args) {
        return callStatic<void>(className, method, signature, args...);
    }

    // Takes the argument types from the caller, so they must fit the signature exactly: for a J
    // parameter pass a long, since an int would fill only the int field of the jvalue. CallOut
    // avoids this by converting to the row's types first.
    template <class R, class... Args>
    static Result<R> callStatic(const std::string& className, const std::string& method, const std::string& signature,
                                const Args&... args) {
        const auto found = engine::jni::findStaticMethod(className.c_str(), method.c_str(), signature.c_str());
        if (found) return call<R>(*found, method.c_str(), args...).value_or(Result<R>{});
        logFailure(std::is_void_v<R> ? "" : " (with return)", className + "." + method);
        return {};
    }

    // Empty when the method threw, which is logged, or answered a null string.
    template <class R, class... Args>
    static std::optional<Result<R>> call(const engine::jni::StaticMethod& method, const char* name,
                                         const Args&... args) {
        // Lives until the function returns, which keeps the Java strings and arrays alive during
        // the call.
        Arguments arguments;
        (collectArgs(method.env, arguments, args), ...);
        auto result = callStaticReturn<R>(method.env, method.owner.get(), method.id, arguments.values.data());
        // After a throw the value returned by JNI means nothing, so it is dropped.
        if (threw(method.env, name)) return std::nullopt;
        return result;
    }

    // Says nothing in a process without a host.
    static void logFailure(const char* kind, const std::string& subject);

private:
    // The values in the form JNI takes them, and the owners of the objects among them. Numbers and
    // flags add no reference, so the two lists can differ in length.
    struct Arguments {
        std::vector<jvalue> values;
        std::vector<engine::jni::LocalRef<>> references;
    };

    static void collectArgs(JNIEnv* env, Arguments& to, const std::string& text);
    static void collectArgs(JNIEnv* env, Arguments& to, const std::vector<std::string>& texts);
    // Without this overload a string literal would go to the bool one, because a pointer converts
    // to bool more readily than to std::string.
    static void collectArgs(JNIEnv* env, Arguments& to, const char* text) { collectArgs(env, to, std::string(text)); }
    static void collectArgs(JNIEnv*, Arguments& to, bool value) { to.values.push_back({.z = value}); }
    // Each overload fills the union field that belongs to its type; another field would hand Java
    // the wrong bits.
    static void collectArgs(JNIEnv*, Arguments& to, int value) { to.values.push_back({.i = value}); }
    static void collectArgs(JNIEnv*, Arguments& to, long value) { to.values.push_back({.j = value}); }
    static void collectArgs(JNIEnv*, Arguments& to, float value) { to.values.push_back({.f = value}); }
    static void collectArgs(JNIEnv*, Arguments& to, double value) { to.values.push_back({.d = value}); }
    // Passes a Java null. A bare nullptr would otherwise match const char* and build a std::string
    // from a null pointer.
    static void collectArgs(JNIEnv*, Arguments& to, std::nullptr_t) { to.values.push_back({.l = nullptr}); }

    // Chooses the JNI function at compile time. A result type not named in a branch ends in the
    // last one, which expects a Java string.
    template <class R>
    static std::optional<Result<R>> callStaticReturn(JNIEnv* env, jclass owner, jmethodID id, const jvalue* values) {
        if constexpr (std::is_void_v<R>) {
            env->CallStaticVoidMethodA(owner, id, values);
            return true;
        } else if constexpr (std::is_same_v<R, bool>) {
            return env->CallStaticBooleanMethodA(owner, id, values) != JNI_FALSE;
        } else if constexpr (std::is_same_v<R, int>) {
            return env->CallStaticIntMethodA(owner, id, values);
        } else if constexpr (std::is_same_v<R, long>) {
            return env->CallStaticLongMethodA(owner, id, values);
        } else if constexpr (std::is_same_v<R, float>) {
            return env->CallStaticFloatMethodA(owner, id, values);
        } else if constexpr (std::is_same_v<R, double>) {
            return env->CallStaticDoubleMethodA(owner, id, values);
        } else {
            // Owns the returned reference, so that it is released once the text is copied.
            const engine::jni::LocalRef text(env,
                                             static_cast<jstring>(env->CallStaticObjectMethodA(owner, id, values)));
            // A pending exception is left for call to log through threw. A plain null answer gives
            // an empty result without a log line.
            if (env->ExceptionCheck() || !text) return std::nullopt;
            return engine::jni::toUtf8(env, text.get());
        }
    }

    static bool threw(JNIEnv* env, const char* method);
};
