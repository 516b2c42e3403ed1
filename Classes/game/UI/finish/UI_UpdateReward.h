// The gift of coins that thanks the player for updating the game. It closes only by being claimed.
#pragma once

#include "Prelude.h"
#include "game/UI/finish/WeakDelegate.h"

class UI_UpdateRewardDelegate {
public:
    virtual ~UI_UpdateRewardDelegate() = default;
    virtual void ClaimRewardCall() = 0;
};

class UI_UpdateReward : public Layer {
public:
    // A `flyTarget` of (0, 0) is the coin counter that is on screen.
    static UI_UpdateReward* create(Vec2 flyTarget, UI_UpdateRewardDelegate* delegate) {
        return make<UI_UpdateReward>(flyTarget, delegate);
    }
    bool init(Vec2 flyTarget, UI_UpdateRewardDelegate* delegate);

private:
    void initRewardInfo(Node* innerFrame);
    void toDoneMenuItem();
    void removeSp();

    int m_rewardAmount = 0;
    Vec2 m_flyTarget;
    WeakDelegate<UI_UpdateRewardDelegate> m_delegate;
    // The coin turns in front of it.
    Node* m_light = nullptr;
    Button* m_claimButton = nullptr;
};
