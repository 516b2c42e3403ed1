/*
 * Paying and charging both go through setCoins, so every change here carries its reasons to the
 * player.
 */
#include "data/Coins.h"

#include "data/player/SavedRules.h"
#include "rules/Player.h"

using rules::player;

void setCoins(int balance, CoinReason why, bool notify) {
    player().setCurrentCoins(balance, notify, why.reason, why.subReason);
}

void payCoins(int amount, CoinReason why, bool notify) {
    // Added as doubles, because two ints could overflow.
    setCoins(wholePart(static_cast<double>(player().getCurrentCoins()) + amount), why, notify);
}

void chargeCoins(int price, CoinReason why) { payCoins(-price, why); }
