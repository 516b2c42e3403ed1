// What both forms of the offer to go on with a lost game share: paying with coins or a video, or declining. Once the
// dialog has closed it tells the game.
#pragma once

#include "commerce/RewardedAd.h"
#include "common/SaDialog.h"

class QHLockCtlButton;

class ReviveOffer : public SaDialog {
public:
    static constexpr int kPrice = 200;

protected:
    // The numbers go to analytics.
    enum class Answer { Declined = 0, Video = 2, Coins = 3 };

    static bool isVideoOnOffer();
    // The caller places them.
    QHLockCtlButton* makeContinueButton();
    QHLockCtlButton* makeFreeButton();

    void OnSkip();
    // Only the first answer counts.
    void closeWith(Answer answer);
    bool isClosing() const { return m_closing; }

    virtual void setCounting(bool /*counting*/) {}
    // True when the dialog itself has told the player that there is nothing to watch.
    virtual bool showNoAdTips() { return false; }

private:
    void OnContinue();
    void OnFreeVideo();
    void onVideoEarned();
    void onVideoSkipped();
    static void ExitFinishCall(Answer answer);

    QHLockCtlButton *m_continueButton = nullptr, *m_freeButton = nullptr;
    RewardedAd m_ad;
    bool m_closing = false;
};
