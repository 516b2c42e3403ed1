// The road from TAData to the host's analytics: events, properties and ids. Payloads are JSON texts.
#pragma once

#include <string>

// Carries events, user properties and account ids to the host's analytics. Events take a name and
// a JSON text, and two kinds also take an eventId. The class holds no state, so the login and the
// enabled flag live with the host.
class ZPTA {
public:
    static void track(const std::string& name, const std::string& properties);
    static void trackFirstEvent(const std::string& name, const std::string& properties);
    // The three arguments are all strings, so the compiler will not notice if properties and
    // eventId are swapped.
    static void trackUpdatableEvent(const std::string& name, const std::string& properties, const std::string& eventId);
    static void trackOverWritableEvent(const std::string& name, const std::string& properties,
                                       const std::string& eventId);
    static void enableTrackRevenue(bool enabled);

    static void setSuperProperties(const std::string& json);
    static void userSet(const std::string& json);
    static void userSetOnce(const std::string& json);
    static void userAdd(const std::string& json);
    static void userAppend(const std::string& json);
    static void userUnset(const std::string& property);
    static void userDelete();

    static void login(const std::string& accountId);
    static void logout();
    static std::string getDeviceId();
    static std::string getAccountId();
    static std::string getDistinctId();
    static bool isUserEnabled();
    static void userEnable(bool enabled);
};
