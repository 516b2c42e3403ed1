// How far the player has come in a postcard event, read from its record's level flags.
#pragma once

#include <algorithm>

#include "game/events/ActivityData.h"

namespace postcards {

constexpr int kLevelsPerGroup = 7, kGroups = 7, kLevels = kLevelsPerGroup * kGroups;
constexpr int kCards = 4;
// What each completed group pays.
constexpr int kGroupHints = 3;

// The index of the last level of the leading run of won levels; -1 for none.
inline int lastDoneLevel(const ActivityData* record) {
    if (!record) return -1;
    return static_cast<int>(std::ranges::find(record->levelFlags, 0) - record->levelFlags.begin()) - 1;
}

constexpr int groupOf(int levelIndex) { return std::clamp(levelIndex / kLevelsPerGroup, 0, kGroups - 1); }
constexpr bool isGiftOnly(int group) { return group % 2 == 1; }
constexpr int cardOf(int group) { return group / 2 + 1; }

}  // namespace postcards
