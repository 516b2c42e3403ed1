// Sells five hammers.
#pragma once

#include "game/scene/BuyPropDialog.h"
#include "game/scene/PropDelegates.h"

class BuyHammerCntDialog : public BuyPropDialog {
public:
    static BuyHammerCntDialog* create() { return make<BuyHammerCntDialog>(); }
    bool init();

    BuyHammerCntDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(BuyHammerCntDelegate* delegate) { m_delegate = delegate; }

private:
    void reportPurchase(bool paid) override;
    bool reportVideoReward() override;
    void onNoVideo() override;

    // Not owned, and may be null. Without it reportVideoReward answers false, so the base class
    // does not count the video as watched.
    BuyHammerCntDelegate* m_delegate = nullptr;
};
