/*
 * Shows an ad and waits for the host's events to tell how it ended. Each show call hands its
 * outcomes to waitFor, which subscribes to the close event and, for a video, to the reward event.
 * A reward only marks the video as earned; the close then picks onEarned or onSkipped and ends the
 * wait.
 */
#include "commerce/RewardedAd.h"

#include "commerce/AdMgr.h"
#include "platform/ZPAD.h"
#include "rules/QHUtilities.h"
#include "sdk/ZembraSta.h"

RewardedAd::Shown RewardedAd::showBest(ADRewardType purpose, int videoRequest, int level, Outcomes outcomes) {
    bool video = false, interstitial = false;
    QHUtilities::sholdPlayRewardAdType(purpose, video, interstitial, QHUtilities::bInterVideoCountDown());
    // Fetched before the choice is known, because the report of a miss needs it too.
    const std::string videoToken = ZPAD::getToken(videoRequest, level);
    if (video) {
        showVideo(videoToken, std::move(outcomes));
        return Shown::Video;
    }
    if (interstitial) {
        showInterstitial(ZPAD::getToken(AdRequest::InterstitialForVideo, level), std::move(outcomes));
        return Shown::Interstitial;
    }
    plinvo::ZembraSta::getInstance()->onAdPresent(videoToken, plinvo::ZembraSta::AdType::RewardedVideo);
    ZPAD::enablePlacementSubs(kVideoPlacement);
    // The outcomes are dropped uncalled, and a wait already running goes on.
    return Shown::Nothing;
}

void RewardedAd::showVideo(const std::string& token, Outcomes outcomes) {
    waitFor(AdTypes::RewardedVideo, std::move(outcomes));
    AdMgr::showRewardedVideo(token);
}

bool RewardedAd::showVideoIfReady(const std::string& token, Outcomes outcomes) {
    // The wait starts only once a video is showing, so a refusal leaves an earlier wait untouched.
    if (!AdMgr::showRewardedVideoOnly(token)) return false;
    waitFor(AdTypes::RewardedVideo, std::move(outcomes));
    return true;
}

void RewardedAd::showInterstitial(const std::string& token, Outcomes outcomes) {
    waitFor(AdTypes::Interstitial, std::move(outcomes));
    QHUtilities::setInterVideoPlayTime();
    AdMgr::showInterstitialOnly(token);
}

// Ends the wait without calling any outcome. It leaves m_earned alone, which OnVideoDidClose
// relies on.
void RewardedAd::cancel() {
    m_onReward.reset();
    m_onClose.reset();
    m_outcomes = {};
}

void RewardedAd::waitFor(AdTypes kind, Outcomes outcomes) {
    cancel();
    m_outcomes = std::move(outcomes);
    m_earned = kind == AdTypes::Interstitial;
    if (kind == AdTypes::RewardedVideo) {
        m_onReward = AdMgr::sEventAdDidReward.subscribe(
            [this](AdTypes shown, const char*, const char*) { OnVideoDidReward(shown); });
    }
    m_onClose = AdMgr::sEventAdDidClose.subscribe([this, kind](AdTypes closed, const char*, const char*) {
        // The event reports every kind of ad, so a close of another kind must not end this wait.
        if (closed != kind) return;
        if (kind == AdTypes::Interstitial) return OnInterstitialDidClose();
        OnVideoDidClose();
    });
}

void RewardedAd::OnVideoDidReward(AdTypes kind) {
    if (kind != AdTypes::RewardedVideo) return;
    // Dropping the subscription keeps a second report from calling onWatched again.
    m_onReward.reset();
    m_earned = true;
    if (m_outcomes.onWatched) m_outcomes.onWatched();
}

void RewardedAd::OnVideoDidClose() {
    // What it calls may end the screen that holds this wait.
    const Outcomes outcomes = std::move(m_outcomes);
    // Done before the outcome runs, so that a new wait started by the outcome is not cancelled
    // here.
    cancel();
    // From here on only the local copy is used, as the call may destroy this object.
    if (const auto& outcome = m_earned ? outcomes.onEarned : outcomes.onSkipped) outcome();
}

// An interstitial shown in place of a video pays as a watched one.
void RewardedAd::OnInterstitialDidClose() {
    m_earned = true;
    OnVideoDidClose();
}
