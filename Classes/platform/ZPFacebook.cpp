/*
 * Passes login, sharing, event and graph calls to the host's JNI functions and turns the host's
 * login answer into an event. login returns no result; the answer comes in as JSON through
 * onLoginResult, where readToken makes a Token of it for sEventLogin. getMe is a graphRequest with
 * a fixed path and field list.
 */
#include "platform/ZPFacebook.h"

#include "engine/core/Json.h"
#include "platform/jni/ShareCalls.h"

namespace {

// Tests in order: null or empty text gives the error "null data", an "err" member wins over a
// token, and tokenString and userID must both be strings.
ZPFacebook::Token readToken(const char* json) {
    const ZPFacebook::Token noData{.error = "null data"};
    if (!json || !*json) return noData;
    const auto result = engine::json::parse(json);
    // JSON null gives a Token with all three texts empty, so an empty error alone does not prove a
    // login.
    if (result.IsNull()) return {};
    if (engine::json::has(result, "err")) return {.error = engine::json::getString(result, "err", noData.error)};

    const auto& token = engine::json::member(result, "tokenString");
    const auto& user = engine::json::member(result, "userID");
    if (!token.IsString() || !user.IsString()) return noData;
    return {.userID = user.GetString(), .tokenString = token.GetString()};
}

}  // namespace

void ZPFacebook::login(const std::string& permissions) { fbLoginJNI(permissions); }
void ZPFacebook::logout() { fbLogoutJNI(); }
bool ZPFacebook::isLogin() { return fbIsLoginJNI(); }
std::string ZPFacebook::getToken() { return fbGetTokenJNI(); }
bool ZPFacebook::isMessengerInstalled() { return fbIsMessengerInstalledJNI(); }
bool ZPFacebook::canShare2Messenger() { return canShare2MessengerJNI(); }
void ZPFacebook::share2Messenger(const std::string& title, const std::string& subtitle, const std::string& image,
                                 const std::string& link, const std::string& button, const std::string& page) {
    fbShare2MessengerJNI(title, subtitle, image, link, button, page);
}
void ZPFacebook::logEvent(const std::string& name, const std::string& params) { fbLogEventJNI(name, params); }
void ZPFacebook::logEventAchievedLevel(const std::string& level) { fbLogEventAchievedLevelJNI(level); }
void ZPFacebook::logEventCompletedTutorial(bool success, const std::string& contentId) {
    fbLogEventCompletedTutorialJNI(success, contentId);
}
void ZPFacebook::graphRequest(const std::string& path, const std::string& params) { fbGraphRequestJNI(path, params); }

void ZPFacebook::getMe() { graphRequest("me", R"({"fields":"id,name,picture"})"); }

void ZPFacebook::onLoginResult(const char* json) { sEventLogin.onTrigger(readToken(json)); }
