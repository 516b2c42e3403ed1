// Sells hammers.
#pragma once

#include "common/SaDialog.h"
#include "game/scene/PropDelegates.h"

class BuyHammerCntDialog : public SaDialog {
public:
    static BuyHammerCntDialog* create() { return make<BuyHammerCntDialog>(); }
    void setDelegate(BuyHammerCntDelegate*) {}
};
