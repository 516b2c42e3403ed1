/*
 * Hands each call unchanged to its ZBTEJni counterpart and returns what that gives, with no
 * caching or checks in between.
 */
#include "platform/ZBTE.h"

#include "platform/jni/ZBTEJni.h"

// The timeout goes on as given, with no change of unit.
void ZBTE::initApi(const std::string& appId, const std::string& server, const std::string& userId, long timeout,
                   bool debug) {
    ZBTEJni::initApi(appId, server, userId, timeout, debug);
}
void ZBTE::requestABTest(const std::vector<std::string>& keys, const std::string& user, const std::string& extra) {
    ZBTEJni::requestABTest(keys, user, extra);
}
// Takes the same arguments as requestABTest but reaches a different JNI function, so one doesn't
// stand in for the other.
void ZBTE::requestActivity(const std::vector<std::string>& keys, const std::string& user, const std::string& extra) {
    ZBTEJni::requestActivity(keys, user, extra);
}
// Each read calls the JNI layer again, so repeated reads cost a call each and may differ.
std::string ZBTE::getStrategyInfo(const std::string& key) { return ZBTEJni::getStrategyInfo(key); }
std::string ZBTE::getConfigParams(const std::string& key) { return ZBTEJni::getConfigParams(key); }
std::string ZBTE::getActivityConfigParams(const std::string& key) { return ZBTEJni::getActivityConfigParams(key); }
bool ZBTE::isInABTest(const std::string& key) { return ZBTEJni::isInABTest(key); }
// Not remembered on this side: a changed level has to be sent again.
void ZBTE::setLevel(int level) { ZBTEJni::setLevel(level); }
void ZBTE::setCohortDays(int days) { ZBTEJni::setCohortDays(days); }
void ZBTE::setActiveDays(int days) { ZBTEJni::setActiveDays(days); }
void ZBTE::setPayAmount(float amount) { ZBTEJni::setPayAmount(amount); }
void ZBTE::setSystemActivate(const std::string& value) { ZBTEJni::setSystemActivate(value); }
