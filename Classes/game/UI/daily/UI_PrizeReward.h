// Shows the prize on which the wheel has stopped, and pays it when it is claimed.
#pragma once

#include "Prelude.h"
#include "data/RewardTypes.h"

inline constexpr char EVENT_CLOSE_PRIZE_DIAL[] = "EVENT_CLOSE_PRIZE_DIAL";

class UI_PrizeRewardDelegate {
public:
    virtual ~UI_PrizeRewardDelegate() = default;
    // The prize is paid and the dialog has closed.
    virtual void ClaimPrizeCall() = 0;
};

class UI_PrizeReward : public Layer {
public:
    // A `flyTarget` of (0, 0) is the coin counter on screen.
    static UI_PrizeReward* create(BrProp prize, Vec2 flyTarget, UI_PrizeRewardDelegate* delegate) {
        return make<UI_PrizeReward>(prize, flyTarget, delegate);
    }
    bool init(BrProp prize, Vec2 flyTarget, UI_PrizeRewardDelegate* delegate);

    void setVideoRewarded(bool rewarded) { m_videoRewarded = rewarded; }
    // The wheel has gone: a claim still pays, but tells nobody.
    void onClosePrizeDial() { m_delegate = nullptr; }
    // Leaves without the prize. No button does.
    void toCloseMenuItem();

private:
    void addPrize();
    void toDoneMenuItem();
    void removeSp();
    void ExitFinishCall();

    BrProp m_prize;
    Vec2 m_flyTarget;
    UI_PrizeRewardDelegate* m_delegate = nullptr;
    bool m_videoRewarded = false;
    Sprite* m_icon = nullptr;
    Button* m_claimButton = nullptr;
};
