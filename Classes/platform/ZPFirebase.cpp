/*
 * Passes analytics events, user properties, remote settings and link removal to the host. The
 * methods that take C strings test them first, so a null pointer is not handed to the JNI
 * functions.
 */
#include "platform/ZPFirebase.h"

#include "platform/jni/AnalyticsCalls.h"

void ZPFirebase::analyticsLogEvent(const std::string& name, const std::string& params) {
    firAnalyticsLogEventJNI(name, params);
}
void ZPFirebase::removeDynamicLink(const std::string& link) { firRemoveDynamicLinkJNI(link); }

void ZPFirebase::setUserProperty(const char* name, const char* value) {
    if (name && value) setFirebaseUserPropertyJni(name, value);
}

bool ZPFirebase::getRemoteConfigBool(const char* key, bool fallback) {
    // A null key gives false even when the fallback is true.
    return key && getFirebaseBoolJni(key, fallback);
}

long ZPFirebase::getRemoteConfigLong(const char* key, long fallback) {
    return key ? getFirebaseLongJni(key, fallback) : 0;
}

double ZPFirebase::getRemoteConfigDouble(const char* key, double fallback) {
    return key ? getFirebaseDoubleJni(key, fallback) : 0.0;
}

std::string ZPFirebase::getRemoteConfigString(const char* key, const char* fallback) {
    // A null fallback also gives an empty text, without asking the host.
    return key && fallback ? getFirebaseStringJni(key, fallback) : "";
}
