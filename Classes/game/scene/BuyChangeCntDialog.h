// Sells hints.
#pragma once

#include "common/SaDialog.h"
#include "game/scene/PropDelegates.h"

class BuyChangeCntDialog : public SaDialog {
public:
    void setDelegate(BuyChangeCntDelegate*) {}
};
