// Whoever opens an offer and wants to know when it has closed.
#pragma once

#include "Prelude.h"

class UI_PromotionBuyDelegate {
public:
    virtual ~UI_PromotionBuyDelegate() = default;
    // `clock` is where the countdown stood, in the world.
    virtual void PromotionBuyCloseCall(Vec2 clock, bool nothingBought) {}
};
