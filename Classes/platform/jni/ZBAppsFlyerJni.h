// The methods of the host's AppsFlyer class.
#pragma once

#include "platform/jni/CallOut.h"
#include "platform/jni/HostClasses.h"

// Groups the attribution calls as static rows, used like functions, as in
// ZBAppsFlyerJni::isOrganic(). With no log name given, a missing method is logged by class and
// method, and the call yields false or empty text.
struct ZBAppsFlyerJni {
    static constexpr CallOut<void(Text, Text)> logEvent{kAppsFlyer, "logEvent"};
    static constexpr CallOut<Text()> getConversionData{kAppsFlyer, "getConversionData"};
    static constexpr CallOut<void(Text)> setCustomerUserId{kAppsFlyer, "setCustomerUserId"};
    static constexpr CallOut<bool()> isOrganic{kAppsFlyer, "isOrganic"};
    static constexpr CallOut<void(Text, double, Text, Text)> logRevenueEvent{kAppsFlyer, "logRevenueEvent"};
    static constexpr CallOut<void(Text, Text)> logAndOpenStore{kAppsFlyer, "logAndOpenStore"};
    static constexpr CallOut<void(Text, Text)> logCrossPromoteImpression{kAppsFlyer, "logCrossPromoteImpression"};
};
