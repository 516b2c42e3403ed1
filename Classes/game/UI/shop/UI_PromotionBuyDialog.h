// The timed offer of the fun pack.
#pragma once

#include "game/UI/shop/OfferDialog.h"

class UI_PromotionBuyDialog : public OfferDialog {
public:
    static UI_PromotionBuyDialog* create(Vec2 openedFrom, bool startPeriod, UI_PromotionBuyDelegate* delegate);
};

// The same pack as a one-time offer, with no period. No screen opens it.
class UI_SpecialBuyDialog : public OfferDialog {
public:
    static UI_SpecialBuyDialog* create();
};
