// Usage statistics. The days on which the game was opened are counted in the store; reports go to a listener, if any.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/Singleton.h"
#include "sdk/Sta.h"

namespace plinvo {

class ZembraSta : public Singleton<ZembraSta> {
public:
    enum class AdType { Banner = 0, Interstitial = 2, RewardedVideo = 3, Native = 4, BigBanner = 6 };

    // Each report is one line: its name, then its arguments.
    using Listener = std::function<void(const std::string& report)>;
    void setListener(Listener listener) { m_listener = std::move(listener); }

    // Counts today as a day on which the game was opened.
    void start(std::string_view app, std::string_view deviceId, const char* channel = nullptr,
               const char* userId = nullptr, const char* extra = nullptr);
    int getAppOpenDays() const;
    // How many of those days, up to the last, came in a row.
    int getAppOpenDaysCont() const;

    // Names an ad request by its placement and the player's level.
    std::string getToken(int type, int level) const;

    void onAdPresent(std::string_view token, AdType type, bool shown = false, const char* extra = nullptr);
    void onPlayLevel(int level, const char* extra = nullptr);
    void onLevelEnd(int level, bool passed, int score, const char* extra = nullptr);
    void onUserReviews(std::string_view comment, int rating, int level);
    void clientPushAwoke(Sta::NoticeType type, double dueTime, double returnTime);

private:
    template <class... Fields>
    void report(const Fields&... fields) const;

    Listener m_listener;
};

}  // namespace plinvo
