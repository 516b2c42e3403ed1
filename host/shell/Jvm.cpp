#include "host/shell/Jvm.h"

#include <atomic>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace shell {
namespace {

std::atomic<int> warnings = 0;

// Standard output belongs to the driver's answers, so whatever the VM has to say goes to standard error.
jint JNICALL printForVm(FILE*, const char* format, va_list arguments) {
    char text[2048];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    if (std::strstr(text, "WARNING")) ++warnings;
    std::fputs(text, stderr);
    return length;
}

}  // namespace

JNIEnv* startJvm(const std::string& classPath, bool checked) {
    static JNIEnv* env = nullptr;
    if (env) return env;

    // The host keeps little, so a small nursery serves: it is collected in a moment, where the usual one would be
    // memory touched for nothing.
    std::vector<std::string> texts = {"-Djava.class.path=" + classPath,
                                      "-Djava.awt.headless=true",
                                      "-Dfile.encoding=UTF-8",
                                      "-Xrs",
                                      "-Xmx32m",
                                      "-Xmn4m",
                                      "-XX:+UseSerialGC",
                                      "-XX:TieredStopAtLevel=1",
                                      "-XX:-UsePerfData"};
    if (checked) {
        texts.emplace_back("-Xcheck:jni");
        // Without this, the checks also complain about the sanitizers' signal handlers.
        texts.emplace_back("-XX:+AllowUserSignalHandlers");
    }

    std::string printHook = "vfprintf";
    std::vector<JavaVMOption> options = {{printHook.data(), reinterpret_cast<void*>(&printForVm)}};
    for (std::string& text : texts) options.push_back({text.data(), nullptr});

    JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
        throw std::runtime_error("the Java VM could not be started");
    }
    // The VM adopts the user's locale, under which saved numbers might be written with a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    return env;
}

int jniWarnings() { return warnings; }

}  // namespace shell
