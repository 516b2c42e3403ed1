// What rewards are made of, and what may be watched for them.
#pragma once

/// What a reward is made of. Tables and saves hold the numbers, so any int may be cast to it.
enum BrPropId : int {
    kPropNone = 0,
    kPropCoins = 1,
    kPropDailyGift = 5,
    kPropHint = 8,
    kPropFirstDayGift = 9,
};

struct BrProp {
    BrPropId id = kPropNone;
    int count = 0;
};

/// What a reward accepts when no rewarded video is ready, or a better interstitial is.
enum class ADRewardType {
    VideoOnly = 1,
    AnyInterstitial = 2,
    GoodInterstitial = 3,
    /// Like GoodInterstitial, but any video comes first.
    Rescue = 4,
};
