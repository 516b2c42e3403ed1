// The rules of the daily spin: its six prizes, which one a turn wins, and the books that are kept of it.
#pragma once

#include <array>

#include "data/RewardTypes.h"

namespace daily_spin {

struct SpinGridRewardConfig {
    BrPropId type;
    int amount;
    const char* icon;
    char letter;
    // The cell's number in analytics.
    int id;
};

inline constexpr int kCellCount = 6, kTurnsPerDay = 5;
inline constexpr int kBigHints = 0, kBigCoins = 4;
inline constexpr std::array<SpinGridRewardConfig, kCellCount> kCells{{
    {kPropHint, 5, "tishi2", 'A', 1},
    {kPropCoins, 60, "jinbi2", 'E', 5},
    {kPropCoins, 100, "jinbi3", 'C', 3},
    {kPropHint, 2, "tishi2", 'D', 4},
    {kPropCoins, 150, "jinbi4", 'B', 2},
    {kPropCoins, 60, "jinbi2", 'F', 6},
}};

using Weights = std::array<int, kCellCount>;

constexpr bool isCell(int cell) { return cell >= 0 && cell < kCellCount; }
constexpr bool isBigPrize(int cell) { return cell == kBigHints || cell == kBigCoins; }

// The chances of the turn that was counted last. A run of small prizes ends in a big one.
Weights weightsOfTurn();
int getRandomGridIdx();

// Counts a turn and stores its cell, so that it can still be paid if the game is closed meanwhile.
int startTurn();
bool hasUnpaidTurn();
int cellOfUnpaidTurn();
void payTurn(int cell);

}  // namespace daily_spin
