// One static method of the host, callable like a function. Its Java signature follows from the native one.
#pragma once

#include "platform/jni/ZBJniUtil.h"

using Text = std::string;
using Texts = std::vector<std::string>;

template <class T>
inline constexpr auto kJavaType = nullptr;
template <>
inline constexpr const char* kJavaType<void> = ZBJniUtil::SYMBOL_VOID;
template <>
inline constexpr const char* kJavaType<bool> = ZBJniUtil::SYMBOL_BOOL;
template <>
inline constexpr const char* kJavaType<int> = ZBJniUtil::SYMBOL_INT;
template <>
inline constexpr const char* kJavaType<long> = ZBJniUtil::SYMBOL_LONG;
template <>
inline constexpr const char* kJavaType<float> = ZBJniUtil::SYMBOL_FLOAT;
template <>
inline constexpr const char* kJavaType<double> = ZBJniUtil::SYMBOL_DOUBLE;
template <>
inline constexpr const char* kJavaType<Text> = ZBJniUtil::SYMBOL_STR;
template <>
inline constexpr const char* kJavaType<Texts> = ZBJniUtil::SYMBOL_STR_ARR;

// What the log says when the host lacks a method: a name of the row's own, its class and method, or nothing.
inline constexpr const char* kByClassAndMethod = "";
inline constexpr const char* kSilent = nullptr;

template <class Signature>
struct CallOut;

template <class R, class... Args>
struct CallOut<R(Args...)> {
    using Result = ZBJniUtil::Result<R>;

    const char* className;
    const char* method;
    const char* logName = kByClassAndMethod;

    static std::string signature() { return ZBJniUtil::getSig(kJavaType<R>, kJavaType<Args>...); }

    auto find() const { return engine::jni::findStaticMethod(className, method, signature().c_str()); }

    // Empty when the method is missing, threw or answered null.
    std::optional<Result> attempt(const Args&... args) const {
        if (const auto found = find()) return ZBJniUtil::call<R>(*found, method, args...);
        if (logName == kSilent) return std::nullopt;
        if (*logName)
            ZBJniUtil::logFailure("", std::string(logName) + " !!!");
        else
            ZBJniUtil::logFailure(std::is_void_v<R> ? "" : " (with return)", std::string(className) + "." + method);
        return std::nullopt;
    }

    // False, zero or empty on failure.
    Result operator()(const Args&... args) const { return attempt(args...).value_or(Result{}); }
};
