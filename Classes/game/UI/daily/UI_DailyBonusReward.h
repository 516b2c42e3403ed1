// Today's seven-day bonus, to be claimed as it is or doubled by a video.
#pragma once

#include "Prelude.h"
#include "commerce/RewardedAd.h"

class ZBImageLabelSpriteFormated;

class UI_DailyBonusRewardDelegate {
public:
    virtual ~UI_DailyBonusRewardDelegate() = default;
    // The dialog has finished closing.
    virtual void RemoveBonusRewarCall() = 0;
};

class UI_DailyBonusReward : public Layer {
public:
    // The reward flies in `from` its cell. A `coinTarget` of (0, 0) is the counter on screen.
    static UI_DailyBonusReward* create(BrProp reward, int day, Vec2 from, Vec2 coinTarget) {
        return make<UI_DailyBonusReward>(reward, day, from, coinTarget);
    }
    bool init(BrProp reward, int day, Vec2 from, Vec2 coinTarget);
    void setDelagate(UI_DailyBonusRewardDelegate* delegate) { m_delegate = delegate; }

private:
    void initDailyInfo();
    void addButtons();
    void BgFadeFinishCall();
    void ToolIconsFlyIn();
    void ToolFlyIn();
    void ToolDisplay();
    void startGuide();
    void dropDoubleButton();

    void toVideoDoubleMenuItem();
    void doubleReward();
    void toDoneMenuItem();
    void ExitFinishCall();

    BrProp m_reward;
    int m_day = 1;
    Vec2 m_from, m_coinTarget;
    // The guide's doubling is free.
    bool m_guide = false, m_canDouble = false, m_claiming = false;
    UI_DailyBonusRewardDelegate* m_delegate = nullptr;
    RewardedAd m_ad;

    Sprite* m_icon = nullptr;
    ZBImageLabelSpriteFormated* m_count = nullptr;
    Button *m_claimButton = nullptr, *m_doubleButton = nullptr;
    WeakRef<Node> m_guideCover;
};
