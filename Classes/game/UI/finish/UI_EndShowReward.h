// The gift that may follow the level-end screen: it counts up a pile of coins, which are paid for watching a video.
#pragma once

#include "Prelude.h"
#include "commerce/RewardedAd.h"
#include "game/UI/finish/FinishDelegates.h"
#include "game/UI/finish/WeakDelegate.h"

// Its pointers fill up in stages: the rows and labels stay null until the box has opened, and the
// three buttons until the count has ended, so a method that uses them must not run before its
// stage.
class UI_EndShowReward : public Layer {
public:
    static UI_EndShowReward* create() { return make<UI_EndShowReward>(); }
    bool init();

    void setDelegate(UI_EndShowRewardDelegate* delegate) { m_delegate = delegate; }
    // Resets the speed and tells the delegate, but neither pays nor sets when the box returns; the
    // button handlers do that first.
    void CloseLayer();

protected:
    void onExit() override;

private:
    void addBanner();
    void addBox();
    void boxEffectEnd();
    void startCount();
    void showLabelEffect();
    void changeRewardScale();
    void OnFullMenu();
    void LabelEffectEnd();
    void addOffer();
    void toWatchVideo();
    void payVideoCoins();
    void toClaim();
    void toCloseMenuItem();
    void disableButtons();
    Vec2 bannerPlace() const { return point(0.5f, 0.86f); }
    Vec2 boxPlace() const { return point(0.5f, 0.36f); }
    Label* addMultiplier(float xShare);

    WeakDelegate<UI_EndShowRewardDelegate> m_delegate;
    // m_playTimes is the number of games played when the layer opened; the ad request gets it plus
    // one.
    int m_playTimes = 0, m_currentMultiplier = 0;
    bool m_boxEffectDone = false;
    RewardedAd m_ad;
    Layer *m_sumRow = nullptr, *m_totalRow = nullptr;
    Label *m_multiplierLabel = nullptr, *m_totalLabel = nullptr;
    MenuItem* m_hurry = nullptr;
    Button *m_closeButton = nullptr, *m_videoButton = nullptr, *m_claimButton = nullptr;
};
