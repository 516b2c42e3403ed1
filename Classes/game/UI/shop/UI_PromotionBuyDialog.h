// The timed offer of coins.
#pragma once

#include "Prelude.h"

class UI_PromotionBuyDelegate;

class UI_PromotionBuyDialog : public Layer {
public:
    static UI_PromotionBuyDialog* create(Vec2 coinTarget, bool startPeriod, UI_PromotionBuyDelegate* delegate) {
        return nullptr;
    }
};
