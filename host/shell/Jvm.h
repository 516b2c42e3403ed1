// The process's one Java VM. It is never destroyed: a VM cannot be started twice, and its threads end with the process.
#pragma once

#include <jni.h>

#include <string>

namespace shell {

// Starts the VM, unless it runs already, and attaches the calling thread.
// `checked` has every JNI call verified. Throws std::runtime_error.
JNIEnv* startJvm(const std::string& classPath, bool checked);

// How many warnings the checks have raised so far.
int jniWarnings();

}  // namespace shell
