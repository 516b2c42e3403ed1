/*
 * Hears keys from init on and passes each code to an overridable handler.
 */
#include "common/QHKeyPadScence.h"

#include "platform/jni/DeviceCalls.h"

bool QHKeyPadScence::init() {
    listen({.key = [this](int code) { onKeyPressed(code); }});
    return true;
}

void QHKeyPadScence::onKeyPressed(int code) {
    if (code == kKeyBack) showExitConfirmDlgJNI();
}
