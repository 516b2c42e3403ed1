// The pairs that the board takes by itself in auto-merge mode: the auto-merge cards that a deal makes, and the pair
// that goes with them when they are matched, or with the player's next pair after a rescue was announced.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Random.h"
#include "game/board/rules/BoardGrid.h"

namespace board_rules {

using CellPair = std::array<IntVec2, 2>;

// Such a card may become an auto-merge card, or be taken by the board.
bool isAutoMergeEligible(const GridCard& card);

// Turns twins into auto-merge cards: preferably two that cannot be matched now, and never two beside one. Answers
// them, the earlier first; nothing when no twins qualify.
std::optional<CellPair> makeAutoMergeCards(BoardGrid& grid, engine::Random& chance);

// Takes off the pair that the player could match nearest to `near` as the crow flies, whose loss leaves a move: the
// card first, then its partner. Nothing when every such pair would leave the board stuck.
std::optional<CellPair> takeAutoMergePair(BoardGrid& grid, IntVec2 near);

}  // namespace board_rules
