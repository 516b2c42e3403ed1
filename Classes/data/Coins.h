// Paying and charging coins, and the reasons under which analytics books each change.
#pragma once

struct CoinReason {
    int reason;
    int subReason = 99;
};

namespace coins_for {

inline constexpr CoinReason kVideo{1};
inline constexpr CoinReason kFreeCoinsVideo{1, 1};
inline constexpr CoinReason kPrizeWheelVideo{1, 2};
inline constexpr CoinReason kLevelEndVideo{1, 3};
inline constexpr CoinReason kRewardBoxVideo{1, 4};
inline constexpr CoinReason kDailyGoal{2};
inline constexpr CoinReason kDailyReward{3};
inline constexpr CoinReason kStarBox{4};
inline constexpr CoinReason kPurchase{6};
inline constexpr CoinReason kCommonStage{7, 1};
inline constexpr CoinReason kChallengeStage{7, 2};
inline constexpr CoinReason kPostcardStage{7, 3};
inline constexpr CoinReason kProps{8};
inline constexpr CoinReason kTheme{9};
inline constexpr CoinReason kSkin{10};
inline constexpr CoinReason kAvatar{11};
inline constexpr CoinReason kContestRank{13};
inline constexpr CoinReason kOther{99};

}  // namespace coins_for

// Without `notify` the counters on screen keep the old balance, until flying coins land on them.
void setCoins(int balance, CoinReason why, bool notify = true);
void payCoins(int amount, CoinReason why, bool notify = true);
// Takes nothing from a player who has too few.
void chargeCoins(int price, CoinReason why);
