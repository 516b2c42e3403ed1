// The platform library's own way to the Java host.
#pragma once

#include "engine/jni/Jni.h"

namespace plinvo {

class JniBridge {
public:
    static void setJavaVM(JavaVM* vm) { sVm = vm; }

    // Finds nothing until the VM has been handed over.
    static std::optional<engine::jni::StaticMethod> findStaticMethod(const char* className, const char* name,
                                                                     const char* signature) {
        if (!sVm) return std::nullopt;
        return engine::jni::findStaticMethod(className, name, signature);
    }

private:
    static inline JavaVM* sVm = nullptr;
};

}  // namespace plinvo
