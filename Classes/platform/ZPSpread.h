// Local reminders, the app's version, the legal pages and the host's promotion services.
#pragma once

#include <string>

// Schedules and cancels local reminders, reads app details and opens the host's legal and
// promotion pages. Reminders are known only by the caller's id, which the cancel methods use
// again, so ids must be kept apart across the program. The class stores nothing, and several
// methods have empty bodies that callers can invoke without effect.
class ZPSpread {
public:
    // Replaces a pending reminder of the same id. The host is never given the extra text, which may be null.
    static void setLocalNotification(const std::string& text, long delaySeconds, const char* extraText, int id);
    // Does not cancel the id first, nor does the repeating form, so what a second call with the
    // same id does is up to the host.
    static void setWeekNotification(const std::string& text, const char* extraText, int weekday, int hour, int minute,
                                    int id);
    static void setRepeatingNotification(const std::string& text, const char* extraText, long first, long long interval,
                                         int id);
    static void cancelLocalNotification(int id);
    // Cancels a fixed set of ids, whether or not reminders are pending under them.
    static void cancelBonusNotification();
    static void scheduleBonusNotification(int) {}
    static void schedulePrincessNotification() {}
    static void cancelPrincessNotification() {}

    static std::string getAppVersion();
    static std::string getAppPackage();
    static std::string getAlbumPath();
    static bool isAppInstalled(const std::string& package);
    static void showPrivacyPolicy();
    static void showTerms();

    static void showMoreApp();
    static void openPortalUrl();
    static void addToScreen();
    static void gotoRateApp();
    // The fixed false tells callers not to count on a review service here.
    static bool isReviewApiAvailable() { return false; }
    static bool isChargingBoostOpen();
    static void showChargingBoostAlert();
    static bool shouldShowReward();
    static void loadRewardRequest(const std::string& request);
    static void cancleRewardRequest();
    static void loadChartBoost(bool) {}
    static void saveStartGameFlurryEvent() {}
    static void saveDrawEvent() {}
    static void openUrl(const char*, const char*, const char*, const char*, const char*) {}
    static void showRewardDownloadView1() {}
    static void showRewardDownloadView2() {}
    static void showRewardDownloadView3() {}
    static void showRewardDownloadView4() {}
    static void showRewardDownloadView5() {}
    static void showRewardDownloadView6() {}
    static void showRewardDownloadView7() {}
    static void showRewardDownloadView8() {}
};
