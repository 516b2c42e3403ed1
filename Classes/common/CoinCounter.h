// The pieces of the coin counters at the top of the hall and of the game.
#pragma once

#include "Prelude.h"

namespace coin_counter {

inline constexpr char kGround[] = "UI/start/jb_ditiao.png";
inline constexpr char kCoin[] = "UI/common/jb.png";

// Marks the coin as the way to the shop.
void addPlusSign(Node* coin, float y = 20);
// The game's number, which showBalance fills.
Label* makeLabel();
void showBalance(Label* label);

}  // namespace coin_counter
