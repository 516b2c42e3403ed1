// Whether a reward for watching can be offered, and what is then played.
#include "rules/RewardChoice.h"
#include "commerce/AdMgr.h"
#include "data/SaGameConfig.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using namespace rules;

namespace {

// Chooses between a rewarded video and an interstitial for a given purpose, and decides when the
// bonus video may appear. readyAds collects the grades that AdMgr reports, with 0 for nothing to
// use, and chooseRewardAd picks from them without touching any state. hasAdReward asks whether
// anything can be offered, and sholdPlayRewardAdType turns the choice into two flags.
constexpr double kInterstitialSpacing = 120;
constexpr int kGamesBeforeInterstitials = 2;
constexpr int kGoodGrade = 2;

AdGrades readyAds(bool withoutInterstitials) {
    return {.video = AdMgr::getRewardVideoType(),
            .interstitial = withoutInterstitials ? 0 : AdMgr::getInterstitialType()};
}

}  // namespace

RewardAd chooseRewardAd(ADRewardType purpose, AdGrades ready) {
    const bool isGood = ready.interstitial >= kGoodGrade;
    // On equal grades the video wins.
    const bool isBetter = ready.interstitial > ready.video;
    bool interstitial = false;
    switch (purpose) {
        case ADRewardType::VideoOnly: break;
        case ADRewardType::AnyInterstitial: interstitial = isBetter; break;
        case ADRewardType::GoodInterstitial: interstitial = isGood && isBetter; break;
        // Takes an interstitial only when no video is ready at all, and then only from grade 2 up.
        case ADRewardType::Rescue: interstitial = isGood && ready.video == 0; break;
        // An unknown purpose gets nothing, even with a video ready.
        default: return RewardAd::None;
    }
    if (interstitial) return RewardAd::Interstitial;
    return ready.video > 0 ? RewardAd::Video : RewardAd::None;
}

bool QHUtilities::hasAdReward(ADRewardType purpose, bool noInterstitial) {
    // Below two games played, only a video can count as a reward.
    const bool isNewcomer = player().getPlayTimes() < kGamesBeforeInterstitials;
    return chooseRewardAd(purpose, readyAds(noInterstitial || isNewcomer)) != RewardAd::None;
}

void QHUtilities::sholdPlayRewardAdType(ADRewardType purpose, bool& playVideo, bool& playInterstitial,
                                        bool coolingDown) {
    if (!hasAdReward(purpose, coolingDown)) return;
    const RewardAd choice = chooseRewardAd(purpose, readyAds(coolingDown));
    // Both flags are written, so a true that the caller left in either is cleared when it was not
    // chosen.
    playVideo = choice == RewardAd::Video;
    playInterstitial = choice == RewardAd::Interstitial;
}

bool QHUtilities::bInterVideoCountDown() {
    // At 119 seconds another interstitial must still wait; at 120 it may play.
    return deviceTime() - player().getInterVideoLoadTime() < kInterstitialSpacing;
}

void QHUtilities::setInterVideoPlayTime() { player().setInterVideoLoadTime(deviceTime()); }

bool QHUtilities::shouldShowBouns(bool suppress) {
    if (suppress) return false;
    const int lastShown = player().getShowBounsVideoLevel();
    // Counted in games played: shown at 10 with a configured gap of 3, the bonus stays hidden up
    // to 13 and can return at 14. A 0 means not shown yet, so there is no gap to keep.
    if (lastShown != 0 && player().getPlayTimes() - lastShown <= SaGameConfig::GetBounsDisapreLevelNum()) return false;
    const int wantedGrade = player().getcurrentBounsVideoType();
    // The ready video must reach the wanted grade; a wanted grade of 0 or less shows nothing.
    return wantedGrade > 0 && AdMgr::getRewardVideoType() >= wantedGrade;
}

void QHUtilities::resetBounsPara() { player().resetBounsVideoType(); }
