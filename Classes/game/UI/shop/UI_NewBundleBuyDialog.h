// The timed offer of the big sale: coins and hints.
#pragma once

#include "game/UI/shop/OfferDialog.h"

class UI_NewBundleBuyDialog : public OfferDialog {
public:
    static inline UI_NewBundleBuyDialog* instance = nullptr;

    static UI_NewBundleBuyDialog* create(Vec2 openedFrom, bool startPeriod, UI_PromotionBuyDelegate* delegate);
    ~UI_NewBundleBuyDialog() override;

    // Both in the world.
    Vec2 getGemsIconPos() const;
    Vec2 getPropIconPos() const;
};
