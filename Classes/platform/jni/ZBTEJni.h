// The methods of the host's TE class.
#pragma once

#include "platform/jni/CallOut.h"
#include "platform/jni/HostClasses.h"

// Describes static Java methods of the class in kTEHelper so that C++ can call them. The constants
// each pair a Java method's name with a C++ function type for its parameters and result, and that
// type has to agree with the Java declaration. requestActivity is written out by hand and goes
// through ZBJniUtil directly.
struct ZBTEJni {
    static constexpr CallOut<void(Text, Text, Text, long, bool)> initApi{kTEHelper, "initTEApi"};
    static constexpr CallOut<void(Texts, Text, Text)> requestABTest{kTEHelper, "requestABTest"};
    static constexpr CallOut<Text(Text)> getStrategyInfo{kTEHelper, "getStrategyInfo"};
    static constexpr CallOut<Text(Text)> getConfigParams{kTEHelper, "getConfigParams"};
    static constexpr CallOut<Text(Text)> getActivityConfigParams{kTEHelper, "getActivityConfigParams"};
    static constexpr CallOut<void(int)> setLevel{kTEHelper, "setLevel"};
    static constexpr CallOut<void(int)> setCohortDays{kTEHelper, "setCohortDays"};
    static constexpr CallOut<void(int)> setActiveDays{kTEHelper, "setActiveDays"};
    static constexpr CallOut<void(float)> setPayAmount{kTEHelper, "setPayAmount"};
    static constexpr CallOut<void(Text)> setSystemActivate{kTEHelper, "setSystemActivate"};
    static constexpr CallOut<bool(Text)> isInABTest{kTEHelper, "isInABTest"};

    // The last Java parameter is a callback object, which the game leaves null.
    static void requestActivity(const Texts& keys, const Text& user, const Text& extra) {
        // The null passed for the callback carries no Java class, so the signature has to spell
        // the class out. Its order must match the arguments of the call below.
        const auto signature = ZBJniUtil::getSig(kJavaType<void>, kJavaType<Texts>, kJavaType<Text>, kJavaType<Text>,
                                                 "Lcom/zembra/engage/te/api/TESDKCallback;");
        ZBJniUtil::callStaticVoid(kTEHelper, "requestActivity", signature, keys, user, extra, nullptr);
    }
};
