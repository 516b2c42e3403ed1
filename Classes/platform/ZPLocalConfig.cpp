/*
 * Reads configured values from the host, one JNI call for each getter. Nothing is cached here, so
 * every read asks the host again.
 */
#include "platform/ZPLocalConfig.h"

#include "platform/jni/DeviceCalls.h"

std::string ZPLocalConfig::getStaId() { return getStaIdJni(); }
std::string ZPLocalConfig::getFbPage() { return getFbPageJni(); }
std::string ZPLocalConfig::getFeedbackEmail() { return getFeedbackEmailJni(); }
// The caller chooses the type by the getter, and none takes a fallback, so the host decides what a
// missing key gives.
int ZPLocalConfig::getIntValue(const std::string& key) { return getIntValueJni(key); }
double ZPLocalConfig::getDoubleValue(const std::string& key) { return getDoubleValueJni(key); }
bool ZPLocalConfig::getBoolValue(const std::string& key) { return getBoolValueJni(key); }
std::string ZPLocalConfig::getStringValue(const std::string& key) { return getStringValueJni(key); }
std::string ZPLocalConfig::getAdjustEventToken(const std::string& key) { return getAdjustEventTokenJni(key); }
bool ZPLocalConfig::getTestConfigValue(const std::string& key) { return getTestConfigValueJni(key); }
