// The host's Facebook login, sharing and graph requests, with their results as events.
#pragma once

#include <functional>
#include <string>

#include "common/eventEx.h"

// Offers Facebook login, sharing, event logging and graph requests as static calls. Answers to
// login, sharing and graph requests come back as events: the host calls an on... function, which
// triggers the matching event. The events are static members, so all listeners share them.
class ZPFacebook {
public:
    struct Token {
        std::string userID;
        std::string tokenString;
        std::string error;
    };

    static inline eventEx<std::function<void(const char* result)>> sEventShare;
    static inline eventEx<std::function<void(Token)>> sEventLogin;
    static inline eventEx<std::function<void(std::string, std::string)>> sEventGraphRequest;

    // The permissions are a JSON array written as text; the default asks for public_profile alone.
    static void login(const std::string& permissions = "[\"public_profile\"]");
    static void logout();
    static bool isLogin();
    static std::string getToken();
    static bool isMessengerInstalled();
    static bool canShare2Messenger();
    static void share2Messenger(const std::string& title, const std::string& subtitle, const std::string& image,
                                const std::string& link, const std::string& button, const std::string& page);
    static void logEvent(const std::string& name, const std::string& params);
    static void logEventAchievedLevel(const std::string& level);
    static void logEventCompletedTutorial(bool success, const std::string& contentId);
    static void graphRequest(const std::string& path, const std::string& params);
    static void getMe();

    // Reports from the host.
    static void onLoginResult(const char* json);
    static void onShareResult(const char* text) { sEventShare.onTrigger(text); }
    // The path goes out with the result, so a listener can tell which request was answered.
    static void onGraphRequest(std::string path, std::string result) { sEventGraphRequest.onTrigger(path, result); }
};
