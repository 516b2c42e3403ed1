/*
 * Passes reminders, app details, legal pages and promotion calls to the host. The reminder methods
 * put an empty text where the caller's extra text would go. showMoreApp is the exception to the
 * JNI route and goes through ZembraGameShow.
 */
#include "platform/ZPSpread.h"

#include "platform/jni/DeviceCalls.h"
#include "sdk/ZembraGameShow.h"

void ZPSpread::cancelLocalNotification(int id) { cancelLocalNotificationJNI(id); }
std::string ZPSpread::getAppVersion() { return getAppVersionJNI(); }
std::string ZPSpread::getAppPackage() { return getAppPackageJNI(); }
std::string ZPSpread::getAlbumPath() { return getAlbumPathJNI(); }
bool ZPSpread::isAppInstalled(const std::string& package) { return isAppInstalledJNI(package); }
void ZPSpread::showPrivacyPolicy() { showPrivacyPolicyJNI(); }
void ZPSpread::showTerms() { showTermsJNI(); }
void ZPSpread::openPortalUrl() { openPortalUrlJNI(); }
void ZPSpread::addToScreen() { addToScreenJNI(); }
void ZPSpread::gotoRateApp() { gotoRateAppJNI(); }
bool ZPSpread::isChargingBoostOpen() { return isChargingBoostOpenJNI(); }
void ZPSpread::showChargingBoostAlert() { showChargingBoostAlertJNI(); }
bool ZPSpread::shouldShowReward() { return shouldShowRewardJNI(); }
void ZPSpread::loadRewardRequest(const std::string& request) { loadRewardRequestJNI(request); }
void ZPSpread::cancleRewardRequest() { cancleRewardRequestJNI(); }

void ZPSpread::showMoreApp() { ZembraGameShow::showMore(""); }

void ZPSpread::setLocalNotification(const std::string& text, long delaySeconds, const char*, int id) {
    // Must come before the new reminder is set, since it cancels by id and would otherwise remove
    // the new one.
    cancelLocalNotification(id);
    // The delay is narrowed to int, so it has to fit one.
    setLocalNotificationJNI(text, "", static_cast<int>(delaySeconds), id);
}

void ZPSpread::setWeekNotification(const std::string& text, const char*, int weekday, int hour, int minute, int id) {
    setWeekNotificationJNI(text, "", weekday, hour, minute, id);
}

// The first time and the interval go on unchanged, so they must already be in the host's units.
void ZPSpread::setRepeatingNotification(const std::string& text, const char*, long first, long long interval, int id) {
    setRepeatingNotificationJNI(text, "", first, interval, id);
}

void ZPSpread::cancelBonusNotification() {
    // Ids 1, 2 and 3 belong to the bonus reminders; another reminder set under one of them is
    // cancelled here too.
    for (const int id : {1, 2, 3}) cancelLocalNotification(id);
}
