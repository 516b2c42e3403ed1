/*
 * Connects the game with the host's device, store and A/B services. Plain requests go out as one
 * JNI call. Requests with a late answer first store their callback in a static slot and then call
 * the host, whose report comes back through an on... method and empties the slot. Standing
 * callbacks, such as the one for network changes, stay set and run at each report. getAndSetABCode
 * settles the stored A/B code for the current app version, and isABTest judges the code that
 * getABCode returns.
 */
#include "platform/ZPPlugin.h"

#include <utility>

#include "platform/Screen.h"
#include "platform/jni/DeviceCalls.h"

namespace {

// Calls the slot only if it holds a function; calling an empty std::function would throw.
template <class Slot, class... Args>
void tell(const Slot& slot, const Args&... args) {
    if (slot) slot(args...);
}

}  // namespace

std::vector<std::string> stringSplit(const std::string& text, const std::string& separator) {
    if (text.empty()) return {};
    // An empty separator would be found at start every time without moving it on, so the loop
    // below would never end.
    if (separator.empty()) return {text};
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // With no separator left, end is npos and substr stops at the end of the text. "a,b,"
        // gives "a", "b" and "", because start may equal the text's length.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + separator.size();
    }
}

void ZPPlugin::vibrate(int milliseconds, int amplitude) { vibrateJni(milliseconds, amplitude); }
void ZPPlugin::doNotificationAuthorization() { doNotificationAuthorizationJNI(); }
std::string ZPPlugin::getGroup() { return getGroupJni(); }
void ZPPlugin::ackGroup() { ackGroupJni(); }
std::string ZPPlugin::getABString(const std::string& key) { return getABStringJni(key); }
int ZPPlugin::getABCode() { return getABCodeJNI(); }
bool ZPPlugin::isABUndefinded() { return isABUndefindedJNI(); }
int ZPPlugin::getABVersionCode() { return getABVersionCodeJNI(); }
void ZPPlugin::updateABCode(int code, int versionCode) { updateABCodeJNI(code, versionCode); }
int ZPPlugin::getAppVersionCode() { return getAppVersionCodeJNI(); }
std::string ZPPlugin::getAppName() { return getAppNameJNI(); }
std::string ZPPlugin::getDeviceModel() { return getDeviceModelJNI(); }
std::string ZPPlugin::getSystemVersion() { return getSystemVersionJNI(); }
std::string ZPPlugin::getPersistentDeviceIdEx() { return getPersistentDeviceIdExJni(); }
std::string ZPPlugin::getWritableFilePath() { return getWritableFilePathJni(); }
bool ZPPlugin::isAppInstalled(const std::string& package) { return isAppInstalledJNI(package); }
void ZPPlugin::openURL(const std::string& url) { openURLJNI(url); }
void ZPPlugin::showMessageDialog(const std::string& title, const std::string& message, const std::string& button) {
    showMessageDialogJNI(title, message, button);
}
void ZPPlugin::toast(const std::string& text) { toastJNI(text); }
bool ZPPlugin::isNetworkConnected() { return isNetworkConnectedJni(); }
bool ZPPlugin::isGestureMode() { return isGestureModeJni(); }
double ZPPlugin::getStatusBarHeight() { return getStatusBarHeightJni(); }
bool ZPPlugin::copyTextToClipboard(const std::string& text) { return copyTextToClipboardJni(text); }
void ZPPlugin::setStatusBarMode(bool light) { setStatusBarModeJni(light); }
bool ZPPlugin::isAppPausedByUser() { return isAppPausedByUserJNI(); }
void ZPPlugin::sendGameState(const std::string& state) { sendGameStateJni(state); }
void ZPPlugin::onBackPressed() { onBackPressedJNI(); }

void ZPPlugin::vibrate(int milliseconds) {
    // The length only decides whether to vibrate: 1 and 500 make the same call, 0 and below make
    // none.
    if (milliseconds >= 1) vibrateJNI();
}

void ZPPlugin::gotoAppStore(const char* package) { gotoAppStoreJNI(package ? package : ""); }

// Compares the safe area with the window. getSafetyArea returns the whole window, so neither side
// is smaller and the answer is false.
bool ZPPlugin::isIphoneX() {
    const engine::Size safe = getSafetyArea(false).size();
    const engine::Size window = engine::winSize();
    return safe.width < window.width || safe.height < window.height;
}

float ZPPlugin::getSafeAreaBottom(bool inPoints) {
    const auto pixels = static_cast<float>(getSafeAreaBottomJNI());
    const float scale = pixelsPerPoint().y;
    // With 48 pixels and a scale of 2 the result is 24 points. Values below 1, or a scale that is
    // not positive, come back undivided.
    return pixels >= 1 && inPoints && scale > 0 ? pixels / scale : pixels;
}

engine::Rect ZPPlugin::getSafetyArea(bool inPixels) {
    // A desktop window has no cut-outs.
    const engine::Rect area({}, engine::winSize());
    return inPixels ? toPixels(area) : area;
}

void ZPPlugin::loadAppStoreReview(std::function<void()> onLoaded) {
    // Stored before the call, so that an answer given during the call already finds it.
    sLoadStoreReviewResult = std::move(onLoaded);
    loadAppStoreReviewJNI();
}

void ZPPlugin::startAppStoreReview(std::function<void(bool)> onResult) {
    sOpenStoreReviewResult = std::move(onResult);
    startAppStoreReviewJNI();
}

void ZPPlugin::openAppStoreReview(std::function<void(bool)> onResult) {
    sOpenStoreReviewResult = std::move(onResult);
    openAppStoreReviewJNI();
}

void ZPPlugin::queryNotificationSetting(std::function<void(bool)> onResult) {
    // Without a callback the host is not asked, and one that is already waiting stays in place.
    if (!onResult) return;
    sQueryNotificatonSettingCallback = std::move(onResult);
    queryNotificationSettingJNI();
}

// Codes 0 and 1 both count as being outside a test.
bool ZPPlugin::isABTest() { return getABCode() > 1; }

// Keeps the A/B code only while the app version stays the same. With code 2 stored for version
// 120, an app at 120 keeps 2, while an app at 121 stores 0 for 121. An undefined state is stored
// as code 0, version 0. The result is read back from the host after the update.
int ZPPlugin::getAndSetABCode() {
    if (isABUndefinded()) {
        updateABCode(0, 0);
    } else {
        const int appVersion = getAppVersionCode();
        updateABCode(appVersion == getABVersionCode() ? getABCode() : 0, appVersion);
    }
    return getABCode();
}

std::string ZPPlugin::getAppStoreName() {
    static std::string name;
    // Only a name that is not empty is kept; after an empty answer the next call asks the host
    // again.
    if (name.empty()) name = getAppStoreNameJNI();
    return name;
}

bool ZPPlugin::isAmazon() { return getAppStoreName() == "amazon"; }

std::vector<std::string> ZPPlugin::fetchAssetsFileList(const std::string& folder) {
    auto list = fetchAssetsFileListJni.attempt(folder);
    if (!list) {
        if (fetchAssetsFileListJni.find()) ZBJniUtil::logFailure("", "fetchAssetsFileListJni !!!");
        return {};
    }
    // Takes the JSON array apart as plain text: ["a.png","b.png"] becomes a.png,b.png and then two
    // parts, and [] becomes no parts. A comma inside a file name would split it, and spaces stay.
    std::erase_if(*list, [](char c) { return c == '[' || c == ']' || c == '"' || c == '\\'; });
    return stringSplit(*list, ",");
}

void ZPPlugin::onQueryNotificatonSetting(bool allowed) {
    // exchange empties the slot before the callback runs, so the callback may make a new request
    // without losing it, and a second report finds nothing to call.
    tell(std::exchange(sQueryNotificatonSettingCallback, {}), allowed);
}
void ZPPlugin::onOpenAppStoreReviewResult(bool shown) { tell(std::exchange(sOpenStoreReviewResult, {}), shown); }
void ZPPlugin::onLoadAppStoreReviewResult() { tell(std::exchange(sLoadStoreReviewResult, {})); }
void ZPPlugin::onDataDidUpdate(const std::string& key, const std::string& value) {
    // Called in place and not emptied, unlike the answers above, so it also gets the next report.
    tell(sDataDidUpdateCallback, key, value);
}
void ZPPlugin::onRemoteConfig(bool fetched) { tell(sRemoteConfigCallback, fetched); }
void ZPPlugin::onNetworkStatusChange(bool connected) { tell(sNetworkStatusCallback, connected); }
void ZPPlugin::onMemoryWarn(int level) { tell(sMemoryWarnCallback, level); }
void ZPPlugin::onLowMemoryDevice(bool low) { tell(sLowMemoryDeviceCallback, low); }
