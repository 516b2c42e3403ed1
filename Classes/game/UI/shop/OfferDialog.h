// What the two timed offers share: the offer period, the countdown, the purchase and the way out.
#pragma once

#include "Prelude.h"
#include "commerce/ZBPurchase.h"
#include "game/UI/shop/UI_PromotionBuyDelegate.h"

class OfferPanel;

class OfferDialog : public Layer {
public:
    // `startPeriod` begins a new offer period. The delegate may be null.
    bool init(bool bigSale, bool startPeriod, UI_PromotionBuyDelegate* delegate);

    void toBuyMenuItem();
    void toCloseMenuItem();
    void productPurchaseCall(const ZBPurchase& purchase, const char* error);
    void refreshTimeLabel();

protected:
    OfferPanel* m_panel = nullptr;

private:
    const char* product() const;
    void awaitPurchase();
    void removeSp();
    void ExitFinishCall();

    UI_PromotionBuyDelegate* m_delegate = nullptr;
    Subscription m_onPurchase;
    bool m_bigSale = false, m_bought = false, m_closing = false;
};
