// The postcard event as a page of the four-tab hall.
#pragma once

#include "common/TabView.h"
#include "game/UI/events/postcard/PostcardScreen.h"

class UI_HallPostCardLayer : public CustomPageNode, public PostcardScreen {
public:
    static inline UI_HallPostCardLayer* instance = nullptr;

    // `showRewardAfterBuild`: the level just played completed a group.
    static UI_HallPostCardLayer* create(bool showRewardAfterBuild, bool fromGame) {
        return make<UI_HallPostCardLayer>(showRewardAfterBuild, fromGame);
    }
    UI_HallPostCardLayer();
    ~UI_HallPostCardLayer() override;
    bool init(bool showRewardAfterBuild, bool fromGame);

    // Builds the page anew, for the event that is now current.
    void refreshLayer();
    // The opening dialog led the player here, and they have not chosen anything yet.
    bool getAutoJumpFlag() const { return m_autoJumpFlag; }
    void setIsAutoJumpFlag(bool on) { m_autoJumpFlag = on; }

    // The postcard just earned flies from its slot to the cup.
    void showPostCardFly();
    void removeFlyLayer();

    void onBtnBack() override;
    void onBtnCup() override;
    void onBtnChangeBg();
    // No interstitial is ever shown before a level.
    void playInterAd() {}

    void onPageEnter() override;
    void update(float dt) override { countDown(dt); }

private:
    void onEnter() override;
    void onExit() override { stopObservingAll(); }
    void didChoose(Choice choice) override;
    bool catchUpWithCalendar() override;
    void reopen(bool showReward) override;

    bool m_autoJumpFlag = false;
    WeakRef<Node> m_flightShade;
};
