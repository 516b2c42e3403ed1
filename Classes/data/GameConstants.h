// Values that the whole game shares.
#pragma once

#include <array>
#include <string>

#include "Prelude.h"

/// The folder of the game's own pictures.
inline const std::string kAssetRoot = "plexory/";

/// Coins for a finished stage, by play model and by stage level less 2.
inline constexpr std::array<std::array<int, 9>, 3> kStageDoneCoins{{
    {5, 5, 5, 5, 5, 5, 5, 5, 5},
    {10, 10, 10, 10, 10, 10, 10, 10, 10},
    {20, 20, 20, 20, 20, 20, 20, 20, 20},
}};

/// The level tables that a player's first game of each play model takes in turn.
inline constexpr std::array<std::array<int, 3>, 3> kFirstGameTables{{{72, 97, 105}, {4, 5, 9}, {2, 4, 7}}};

/// The combo counts at which the five combo words show.
inline constexpr std::array kComboWordSteps{5, 10, 20, 30, 40};

inline constexpr char kAbVersionTag[] = "1.0.16";

// Store keys of the games in progress, and of the dates on which they were saved.
inline constexpr char kGameDataKey[] = "GAME_DATA";
inline constexpr char kGameDataTimeKey[] = "GAME_DATA_TIME";
inline constexpr char kChallengeGameDataKey[] = "GAME_DATA_CHALLENGE";
inline constexpr char kChallengeGameDataTimeKey[] = "GAME_DATA_TIME_CHALLENGE";

// Store keys of the animations that run faster once they have been seen.
inline constexpr char kAnimAccGameStart[] = "ANIM_ACC_GAME_START";
inline constexpr char kAnimAccBestCup[] = "ANIM_ACC_BEST_CUP";
inline constexpr char kAnimAccBuyMat[] = "ANIM_ACC_BUY_MAT";
inline constexpr char kAnimAccEndShowReward[] = "ANIM_ACC_ENDSHOW_REWARD";

inline constexpr std::array kValueSteps{1, 2, 3, 5, 10, 20, 30, 50};
inline constexpr std::array kPackPrices{"$1.99", "$5.99", "$9.99", "$19.99", "$39.99", "$79.99", "$2.99"};

/// The bonus badge of each cell of the coin shop.
inline constexpr std::array kPackBonusPercents{"", "0%", "20%", "30%", "40%", "50%", "100%"};

/// The size that screens are laid out in. Start-up widens or heightens it once, to the screen's aspect.
inline Size kSizeDevice{750, 1334};
inline Size kMiniGameSizeDevice{750, 1334};
