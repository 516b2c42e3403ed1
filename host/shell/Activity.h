// Calls the static methods of the Java class com.orvan.GameActivity, and so the library's entry points.
#pragma once

#include <jni.h>

#include <string>
#include <type_traits>

namespace shell {

class Activity {
public:
    // Finds the class, which starts readying the host's other classes. Here and in every call, what Java throws becomes
    // a std::runtime_error.
    explicit Activity(JNIEnv* env);

    // Has Java load the library.
    void load();

    // Arguments are ints, floats, bools and strings (which Java gets as bytes); the result is void or bool.
    template <class Result = void, class... Arguments>
    Result call(const char* method, const Arguments&... arguments) {
        constexpr bool kAnswers = std::is_same_v<Result, bool>;
        const std::string signature = (std::string("(") + ... + code(arguments)) + (kAnswers ? ")Z" : ")V");
        m_env->PushLocalFrame(8);
        const jvalue values[] = {convert(arguments)..., {}};
        return Result(invokeAndPopFrame(method, signature, values));
    }

private:
    static const char* code(int) { return "I"; }
    static const char* code(float) { return "F"; }
    static const char* code(bool) { return "Z"; }
    static const char* code(const std::string&) { return "[B"; }
    jvalue convert(int value) { return {.i = value}; }
    jvalue convert(float value) { return {.f = value}; }
    jvalue convert(bool value) { return {.z = value}; }
    jvalue convert(const std::string& value);

    bool invokeAndPopFrame(const char* method, const std::string& signature, const jvalue* values);

    JNIEnv* m_env;
    jclass m_class = nullptr;
};

}  // namespace shell
