// What the board tells the game scene.
#pragma once

#include "Prelude.h"
#include "game/board/rules/BoardTypes.h"

// Without a payload.
inline constexpr char kNoticeMapDealt[] = "NOTICE_GAME_INIT_MAP";
inline constexpr char kNoticeMapTouchBegan[] = "GAME_MAP_TOUCH_BEGAN";
inline constexpr char kNoticeGuideText[] = "NOTICE_GAME_GUIDE_TEXT";
inline constexpr char kNoticeComboEnd[] = "NOTICE_GAME_COMBO_ANI_END";
inline constexpr char kNoticeHammerEnd[] = "GAME_MAP_USE_HAMMER_END";
// The board has changed outside a merge's notice, and the game in progress should be saved.
inline constexpr char kNoticeSaveWanted[] = "NOTICE_GAME_MAP_SAVE";

// A bool: whether the hint button should shake.
inline constexpr char kNoticeShakeTips[] = "NOTICE_GAME_SHAKE_TIPS";
// A Vec2: the world position at which the hammer strikes.
inline constexpr char kNoticeHammerMove[] = "GAME_MAP_USE_HAMMER_MOVE";
// A MergeEndInfo.
inline constexpr char kNoticeMergeEnd[] = "NOTICE_GAME_MAP_MERGE_END";

// A pair that has just left the board.
struct MergeEndInfo {
    // World positions of the two cells.
    Vec2 firstPos{}, secondPos{};
    // The cells dragged plus the distance between the two cards.
    float mergeValue = 0;
    // The new-best-score sound plays only while this is below 1.
    int bestSoundMute = 0;
    bool allowAutoMerge = true;
    // Filled only in a game with automatic merges.
    IntVec2 firstCell = kNoCell, secondCell = kNoCell;
    int cardNumber = 0;
};
