// How the dialogs that sell props report back. The receiver grants the props; `paid` is false when coins were short.
#pragma once

class BuyChangeCntDelegate {
public:
    virtual ~BuyChangeCntDelegate() = default;
    virtual void onBuyChangeCntEnd(bool paid) = 0;
    virtual void onRewardChangeCntVByVideo() = 0;
};

class BuyHammerCntDelegate {
public:
    virtual ~BuyHammerCntDelegate() = default;
    virtual void onBuyHammerCntEnd(bool paid) = 0;
    virtual void onRewardHammerCntVByVideo() = 0;
};
