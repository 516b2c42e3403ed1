// Whoever opens an offer and wants to know when it has closed.
#pragma once

#include "Prelude.h"

class UI_PromotionBuyDelegate {
public:
    virtual ~UI_PromotionBuyDelegate() = default;
    virtual void PromotionBuyCloseCall(Vec2 coinsAt, bool bought) = 0;
};
