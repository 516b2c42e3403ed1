// Device and app services of the host: safe area, vibration, store review, A/B group, alerts, device texts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// Keeps empty parts, a trailing one included; an empty text has no parts.
std::vector<std::string> stringSplit(const std::string& text, const std::string& separator);

// Gives the game static access to the host's device, store and A/B services. Getters and plain
// commands work at once, while review and notification requests take a callback that the matching
// on... report later runs and clears. The public s...Callback members are set directly by the game
// and serve repeated reports from the host. The private slots are filled only by the request
// methods. Several methods have an empty body or a fixed answer, so callers can use them without
// asking which host they run on.
class ZPPlugin {
public:
    // Whether the screen has a cut-out.
    static bool isIphoneX();
    static bool isIpad() { return false; }
    // Returns pixels, or points if inPoints is set. The host's number is in pixels, so the
    // division happens only on request.
    static float getSafeAreaBottom(bool inPoints);
    // The flag has the opposite sense to the one in getSafeAreaBottom: true gives pixels here.
    static engine::Rect getSafetyArea(bool inPixels);
    static float getDownsampling() { return 1.0f; }

    static void vibrate(int milliseconds, int amplitude);
    // Takes a length but hands none to the host; use the form with an amplitude when the length
    // matters.
    static void vibrate(int milliseconds);
    static void vibrateLight() {}
    static void vibrateMedium() {}
    static void vibrateHeavy() {}
    static void vibrateRigid() {}
    static void vibrate1519() {}
    static void vibrate1520() {}
    static void vibrate1521() {}
    static void vibrateLong() {}
    static bool isHapticsOn() { return false; }

    // Each callback waits for one answer; a later request replaces it.
    static void loadAppStoreReview(std::function<void()> onLoaded);
    // Shares one slot with openAppStoreReview, so calling either while the other waits drops the
    // first callback. loadAppStoreReview has a slot of its own.
    static void startAppStoreReview(std::function<void(bool shown)> onResult);
    static void openAppStoreReview(std::function<void(bool shown)> onResult);
    static void queryNotificationSetting(std::function<void(bool allowed)> onResult);
    static void doNotificationAuthorization();
    static void gotoAppStore(const char* package = nullptr);

    // Empty until the host knows the group.
    static std::string getGroup();
    static void ackGroup();
    static std::string getABString(const std::string& key);
    static int getABCode();
    static bool isABUndefinded();
    static int getABVersionCode();
    // The code and the version belong together: getAndSetABCode keeps a code only if it was stored
    // with the running app's version.
    static void updateABCode(int code, int versionCode);
    static bool isABTest();
    static int getAndSetABCode();

    static int getAppVersionCode();
    static std::string getAppStoreName();
    static bool isAmazon();
    static std::string getAppName();
    static std::string getDeviceModel();
    static std::string getSystemVersion();
    static std::string getPersistentDeviceIdEx();
    static std::string getWritableFilePath();
    // Returns an empty list both for a failed call and for an empty answer, so the two look the
    // same to the caller.
    static std::vector<std::string> fetchAssetsFileList(const std::string& folder);
    static bool isAppInstalled(const std::string& package);

    static void openURL(const std::string& url);
    static void showMessageDialog(const std::string& title, const std::string& message, const std::string& button);
    static void toast(const std::string& text);

    static bool isNetworkConnected();
    static bool isGestureMode();
    static double getStatusBarHeight();
    static bool copyTextToClipboard(const std::string& text);
    static void setStatusBarMode(bool light);
    static bool isAppPausedByUser();
    static void sendGameState(const std::string& state);
    static void onBackPressed();
    static void openAppSettings() {}
    static void requestTracking() {}
    static void setBrightness(double) {}
    static bool shouldAuthorizeTracking() { return false; }

    // Reports from the host.
    static void onQueryNotificatonSetting(bool allowed);
    static void onOpenAppStoreReviewResult(bool shown);
    static void onLoadAppStoreReviewResult();
    static void onDataDidUpdate(const std::string& key, const std::string& value);
    static void onRemoteConfig(bool fetched);
    static void onNetworkStatusChange(bool connected);
    static void onMemoryWarn(int level);
    static void onLowMemoryDevice(bool low);

    // These slots hold one function each, so setting one replaces the listener before it. An empty
    // slot is allowed, and its report is then dropped.
    static inline std::function<void(const std::string&, const std::string&)> sDataDidUpdateCallback;
    static inline std::function<void(bool)> sRemoteConfigCallback, sNetworkStatusCallback, sLowMemoryDeviceCallback;
    static inline std::function<void(int)> sMemoryWarnCallback;

private:
    // Each is emptied as its answer arrives.
    static inline std::function<void(bool)> sQueryNotificatonSettingCallback, sOpenStoreReviewResult;
    static inline std::function<void()> sLoadStoreReviewResult;
};
