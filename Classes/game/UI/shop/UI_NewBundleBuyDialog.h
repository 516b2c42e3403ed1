// The offer of a bundle of coins and props.
#pragma once

#include "Prelude.h"

class UI_PromotionBuyDelegate;

class UI_NewBundleBuyDialog : public Layer {
public:
    static inline UI_NewBundleBuyDialog* instance = nullptr;

    static UI_NewBundleBuyDialog* create(Vec2 coinTarget, bool startPeriod, UI_PromotionBuyDelegate* delegate) {
        return nullptr;
    }

    // Both in the world.
    Vec2 getGemsIconPos() const;
    Vec2 getPropIconPos() const;
};
