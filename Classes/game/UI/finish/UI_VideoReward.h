// Thanks the player for watching a video, and pays its reward when that is claimed.
#pragma once

#include "common/SaDialog.h"
#include "data/Coins.h"
#include "game/UI/finish/RewardParts.h"
#include "game/UI/finish/WeakDelegate.h"

class UI_VideoRewardDelegate {
public:
    virtual ~UI_VideoRewardDelegate() = default;
    virtual void ClaimVideoRewardCall() = 0;
};

class UI_VideoReward : public SaDialog {
public:
    // `kind` is a prop id. A `flyTarget` of (0, 0) is the coin counter that is on screen.
    static UI_VideoReward* create(int kind, int amount, Vec2 flyTarget, UI_VideoRewardDelegate* delegate) {
        return make<UI_VideoReward>(kind, amount, flyTarget, delegate);
    }
    bool init(int kind, int amount, Vec2 flyTarget, UI_VideoRewardDelegate* delegate);

    void setCoinReason(CoinReason why) { m_coinReason = why; }
    // Closes without paying.
    void toCloseMenuItem();

private:
    void initBg();
    void initDailyInfo();
    void toDoneMenuItem();
    void removeSp();

    BrProp m_reward;
    Vec2 m_flyTarget;
    WeakDelegate<UI_VideoRewardDelegate> m_delegate;
    CoinReason m_coinReason = coins_for::kVideo;
    Node *m_innerFrame = nullptr, *m_light = nullptr, *m_icon = nullptr;
    Button* m_claimButton = nullptr;
};
