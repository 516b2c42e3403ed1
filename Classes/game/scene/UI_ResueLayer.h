// The revive offer that counts ten seconds down and then declines by itself.
#pragma once

#include "game/scene/ReviveOffer.h"

class NoAdTip;

class UI_ResueLayer : public ReviveOffer {
public:
    static inline UI_ResueLayer* instance = nullptr;

    static UI_ResueLayer* create() { return make<UI_ResueLayer>(); }
    ~UI_ResueLayer() override;
    bool init();
    void update(float dt) override;

    // For the dialogs that open over the offer to call as they close.
    void resumeTimer() { setCounting(true); }

private:
    static constexpr float kSeconds = 10, kRefreshSeconds = 0.2f;

    Node* addDial();
    void addButtons(float dialBottom, bool withVideo, float drop);
    void addContestStake(float dialBottom);
    void ShowFinish();
    void Refresh();
    void setCounting(bool counting) override;
    bool showNoAdTips() override;

    ProgressBar* m_ring = nullptr;
    Sprite* m_digit = nullptr;
    Node* m_skip = nullptr;
    NoAdTip* m_noAdTip = nullptr;
    float m_remaining = kSeconds, m_sinceRefresh = kRefreshSeconds;
    int m_shownDigit = 10;
    // A button may stop the countdown before the dialog has finished opening.
    bool m_opened = false, m_running = true;
};
