#include "platform/ZPFacebook.h"

#include <rapidjson/pointer.h>

#include "platform/jni/ShareCalls.h"

namespace {

ZPFacebook::Token readToken(const char* json) {
    const ZPFacebook::Token noData{"", "", "null data"};
    if (!json || !*json) return noData;
    rapidjson::Document result;
    if (result.Parse<rapidjson::kParseIterativeFlag>(json).HasParseError() || result.IsNull()) return {};

    if (const auto* error = rapidjson::Pointer("/err").Get(result)) {
        return error->IsString() ? ZPFacebook::Token{"", "", error->GetString()} : noData;
    }
    const auto* token = rapidjson::Pointer("/tokenString").Get(result);
    const auto* user = rapidjson::Pointer("/userID").Get(result);
    if (!token || !token->IsString() || !user || !user->IsString()) return noData;
    return {user->GetString(), token->GetString(), ""};
}

}  // namespace

void ZPFacebook::login(const std::string& permissions) { fbLoginJNI(permissions); }
void ZPFacebook::logout() { fbLogoutJNI(); }
bool ZPFacebook::isLogin() { return fbIsLoginJNI(); }
std::string ZPFacebook::getToken() { return fbGetTokenJNI(); }
bool ZPFacebook::isMessengerInstalled() { return fbIsMessengerInstalledJNI(); }
bool ZPFacebook::canShare2Messenger() { return canShare2MessengerJNI(); }
void ZPFacebook::share2Messenger(const std::string& title, const std::string& subtitle, const std::string& image, const std::string& link, const std::string& button, const std::string& page) { fbShare2MessengerJNI(title, subtitle, image, link, button, page); }
void ZPFacebook::logEvent(const std::string& name, const std::string& params) { fbLogEventJNI(name, params); }
void ZPFacebook::logEventAchievedLevel(const std::string& level) { fbLogEventAchievedLevelJNI(level); }
void ZPFacebook::logEventCompletedTutorial(bool success, const std::string& contentId) { fbLogEventCompletedTutorialJNI(success, contentId); }
void ZPFacebook::graphRequest(const std::string& path, const std::string& params) { fbGraphRequestJNI(path, params); }

void ZPFacebook::getMe() { graphRequest("me", R"({"fields":"id,name,picture"})"); }

void ZPFacebook::onLoginResult(const char* json) { sEventLogin.onTrigger(readToken(json)); }
