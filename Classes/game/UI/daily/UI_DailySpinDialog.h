// The daily spin: one free turn a day, and four more for videos. Bodies are in spin/.
#pragma once

#include "Prelude.h"
#include "commerce/RewardedAd.h"

class UI_DailySpinDialog : public Layer {
public:
    static inline UI_DailySpinDialog* instance = nullptr;

    // `automatic` when the hall opens it unasked.
    static UI_DailySpinDialog* create(bool automatic) { return make<UI_DailySpinDialog>(automatic); }
    UI_DailySpinDialog() { instance = this; }
    ~UI_DailySpinDialog() override;
    bool init(bool automatic);

    void update(float dt) override;

protected:
    void onExit() override { m_ad.cancel(); }

private:
    static std::string prizePicture(int cell);
    static float angleOf(int cell);

    // Layout.cpp
    void addTitle(Node* slot);
    void addCountdown(Node* slot);
    void addWheel(Node* slot);
    void addGrid(int cell);
    void addSpinButton();
    void addRewardPanel();
    void refreshSpinBtnInfo();
    void refreshTopCoinNum(bool animate);

    // Turn.cpp
    void OnClickSpin();
    void tryPlayVideo();
    void calcSpinData();
    void checkReissueReward();
    void setSpinning(bool spinning);
    void playRotateAnimation(int cell);
    void highlightGrid(int cell);
    void displayRewardAndGet(int cell);
    void payReward(int cell);
    void toCloseMenuItem();
    void close(bool nextPopUp);

    bool m_automatic = false, m_spinning = false, m_closing = false;
    RewardedAd m_ad;
    // The week for which one test group has the spin.
    int m_secondsLeft = 0;
    float m_sinceCountdownStep = 0;
    bool m_expired = false;

    Node *m_base = nullptr, *m_wheel = nullptr, *m_videoIcon = nullptr;
    std::vector<Skeleton*> m_lights;
    Button *m_closeButton = nullptr, *m_spinButton = nullptr;
    Label *m_spinLabel = nullptr, *m_countdown = nullptr, *m_amount = nullptr, *m_balance = nullptr;
    Node *m_rewardPanel = nullptr, *m_coinBar = nullptr, *m_coinIcon = nullptr;
    Sprite* m_prizeIcon = nullptr;
    int m_shownBalance = 0;
};
