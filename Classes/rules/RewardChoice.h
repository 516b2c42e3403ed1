// What to play for a reward, given what the host has ready.
#pragma once

#include "data/RewardTypes.h"

/// The best grade ready of each kind: 3 is the best, 0 is none.
struct AdGrades {
    int video = 0;
    int interstitial = 0;
};

enum class RewardAd { None, Video, Interstitial };

RewardAd chooseRewardAd(ADRewardType purpose, AdGrades ready);
