/*
 * Forwards analytics events, user properties and ids to the host, one JNI call for each method.
 * JSON texts go through as they come: nothing is parsed, checked or queued here, so the caller
 * must hand over well-formed JSON. Getters ask the host each time and keep no copy.
 */
#include "platform/ZPTA.h"

#include "platform/jni/AnalyticsCalls.h"

void ZPTA::track(const std::string& name, const std::string& properties) { taTrackJNI(name, properties); }
void ZPTA::trackFirstEvent(const std::string& name, const std::string& properties) {
    taTrackFirstEventJNI(name, properties);
}
// The eventId goes along with the name, as in the overwritable form; plain and first events carry
// none.
void ZPTA::trackUpdatableEvent(const std::string& name, const std::string& properties, const std::string& eventId) {
    taTrackUpdatableEventJNI(name, properties, eventId);
}
void ZPTA::trackOverWritableEvent(const std::string& name, const std::string& properties, const std::string& eventId) {
    taTrackOverWritableEventJNI(name, properties, eventId);
}
void ZPTA::enableTrackRevenue(bool enabled) { taEnableTrackRevenueJNI(enabled); }
void ZPTA::setSuperProperties(const std::string& json) { taSetSuperPropertiesJNI(json); }
void ZPTA::userSet(const std::string& json) { taUserSetJNI(json); }
void ZPTA::userSetOnce(const std::string& json) { taUserSetOnceJNI(json); }
void ZPTA::userAdd(const std::string& json) { taUserAddJNI(json); }
void ZPTA::userAppend(const std::string& json) { taUserAppendJNI(json); }
// Passes a bare property name, where the other user calls with an argument pass JSON.
void ZPTA::userUnset(const std::string& property) { taUserUnsetJNI(property); }
void ZPTA::userDelete() { taUserDeleteJNI(); }
void ZPTA::login(const std::string& accountId) { taLoginJNI(accountId); }
void ZPTA::logout() { taLogoutJNI(); }
std::string ZPTA::getDeviceId() { return taGetDeviceIdJNI(); }
std::string ZPTA::getAccountId() { return taGetAccountIdJNI(); }
std::string ZPTA::getDistinctId() { return taGetDistinctIdJNI(); }
// Asks the host instead of remembering what userEnable was last given.
bool ZPTA::isUserEnabled() { return taGetIsEnabledJNI(); }
void ZPTA::userEnable(bool enabled) { taEnableJNI(enabled); }
