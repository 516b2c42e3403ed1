// The wait behind every "watch a video, then pay" button. Hold one as a member: once it is gone, nothing is called.
//
//     m_ad.showBest(ADRewardType::GoodInterstitial, AdRequest::FreeCoinsVideo, level,
//                   {.onEarned = [this] { pay(); }, .onSkipped = [this] { enableButton(); }});
#pragma once

#include <functional>
#include <string>

#include "commerce/AdTypes.h"
#include "data/RewardTypes.h"
#include "engine/core/Subscription.h"

class RewardedAd {
public:
    // Any may be left out. None runs before the show call has returned.
    struct Outcomes {
        // The video reached its end and is still on screen. Interstitials never report this.
        engine::Callback onWatched;
        // The ad has closed: a video watched to its end, or an interstitial in its place.
        engine::Callback onEarned;
        // The video has closed early.
        engine::Callback onSkipped;
    };
    enum class Shown { Nothing, Video, Interstitial };

    RewardedAd() = default;
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    // A video, or an interstitial in its place, as the reward rules choose. With nothing to show it reports the miss
    // and has the host fetch a video; the tip to the player is the caller's.
    Shown showBest(ADRewardType purpose, int videoRequest, int level, Outcomes outcomes);

    // Each of these replaces a wait that is still running.
    void showVideo(const std::string& token, Outcomes outcomes);
    bool showVideoIfReady(const std::string& token, Outcomes outcomes);
    // Also starts the cool-down between such interstitials.
    void showInterstitial(const std::string& token, Outcomes outcomes);

    bool isWaiting() const { return static_cast<bool>(m_onClose); }
    void cancel();

private:
    void waitFor(AdTypes kind, Outcomes outcomes);
    void OnVideoDidReward(AdTypes kind);
    void OnVideoDidClose();
    void OnInterstitialDidClose();

    Outcomes m_outcomes;
    engine::Subscription m_onReward, m_onClose;
    bool m_earned = false;
};
