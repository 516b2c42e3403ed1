// Announces a timed interstitial, and thanks the player for it in coins. This version never takes such a break.
#pragma once

#include "common/ModalDialog.h"

class UI_AdBreakReward : public ModalDialog {
public:
    static UI_AdBreakReward* create() { return make<UI_AdBreakReward>(); }
    bool init();

private:
    void showAd();
    void pay();

    Subscription m_onAdClosed;
};
