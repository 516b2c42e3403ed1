// The timed offer of the fun pack.
#pragma once

#include "game/UI/shop/OfferDialog.h"

class UI_PromotionBuyDialog : public OfferDialog {
public:
    static UI_PromotionBuyDialog* create(Vec2 openedFrom, bool startPeriod, UI_PromotionBuyDelegate* delegate);
};
