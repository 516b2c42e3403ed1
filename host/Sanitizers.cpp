// Settings that the sanitizers' run time reads from every program that starts the VM.

// The VM provokes and handles segmentation faults of its own.
// The leak checker guesses the bounds of dynamic thread-local storage, and now and then crashes on a wrong guess.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:intercept_tls_get_addr=0:allow_user_segv_handler=1";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm\nleak:libjava\nleak:libjimage\nleak:libzip\nleak:libnio\n"
           "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libfontconfig\nleak:libdbus\n";
}
