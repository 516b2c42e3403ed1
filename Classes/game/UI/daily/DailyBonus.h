// The seven-day bonus: what each day gives, and which day it is.
#pragma once

#include <array>

#include "data/RewardTypes.h"

namespace daily_bonus {

inline constexpr int kDays = 7;
inline constexpr std::array<BrProp, kDays> kRewards{{{kPropHint, 2},
                                                     {kPropCoins, 100},
                                                     {kPropHint, 3},
                                                     {kPropCoins, 120},
                                                     {kPropHint, 3},
                                                     {kPropCoins, 150},
                                                     {kPropHint, 4}}};

struct Today {
    // From 1.
    int day = 1;
    bool claimed = false;

    bool operator==(const Today&) const = default;
};

// A missed day starts the cycle again. Without a server time nothing can be claimed.
Today getTimeStyle();
// Pays the reward and notes the day as claimed.
void claim(BrProp reward, int day);

}  // namespace daily_bonus
