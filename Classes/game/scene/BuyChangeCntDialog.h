// Sells three hints.
#pragma once

#include "game/scene/BuyPropDialog.h"
#include "game/scene/PropDelegates.h"

class NoAdTip;

class BuyChangeCntDialog : public BuyPropDialog {
public:
    static BuyChangeCntDialog* create(int boughtSoFar) { return make<BuyChangeCntDialog>(boughtSoFar); }
    bool init(int boughtSoFar);

    BuyChangeCntDelegate* getDelegate() const { return m_delegate; }
    // The dialog does not own the delegate, which must stay alive while it is set here. Null is
    // allowed: payments are then reported to nobody.
    void setDelegate(BuyChangeCntDelegate* delegate) { m_delegate = delegate; }
    void showNoAdTips();

private:
    void reportPurchase(bool paid) override;
    bool reportVideoReward() override;
    void onNoVideo() override;

    BuyChangeCntDelegate* m_delegate = nullptr;
    // Set by init once the panel exists; showNoAdTips must not be called before.
    NoAdTip* m_noAdTip = nullptr;
};
