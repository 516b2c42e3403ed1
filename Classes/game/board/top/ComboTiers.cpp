/*
 * Decides which combo word is due, by combo count or by merges made. Both climb the five
 * thresholds, then bring a word every 15 steps.
 */
#include "game/board/top/ComboTiers.h"

#include <algorithm>

namespace {

constexpr int kTiers = kComboTiers.size();
constexpr int kFirstRepeatCount = 50, kRepeatGap = 15, kMasterGap = 100;

// After all five, the three highest words take turns.
int repeatedTier(int repeat) { return repeat % 3 + 2; }

}  // namespace

ComboChoice getComboAnisCFG(int count, const ComboThresholds& thresholds) {
    if (count <= thresholds.back()) {
        const auto reached = std::ranges::find(thresholds, count);
        return {.tier = reached == thresholds.end() ? nullptr : &kComboTiers[reached - thresholds.begin()]};
    }
    // 50, 65 and 80 give tiers 2, 3 and 4, and 95 gives 2 again; 41 to 49 give none.
    const int beyond = count - kFirstRepeatCount;
    const bool due = beyond >= 0 && beyond % kRepeatGap == 0;
    return {.tier = due ? &kComboTiers[repeatedTier(beyond / kRepeatGap)] : nullptr, .master = count % kMasterGap == 0};
}

int pacedComboTier(int shown) { return shown < kTiers ? shown : repeatedTier(shown - kTiers); }

int mergesForPacedCombo(int shown) {
    // The sixth word takes 40 + 15 = 55 merges, the seventh 70.
    return shown < kTiers ? kComboThresholds[shown] : kComboThresholds.back() + (shown - kTiers + 1) * kRepeatGap;
}
