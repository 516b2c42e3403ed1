// The postcard event as a full-screen dialog, for the three-tab hall, which has no page for it.
#pragma once

#include "common/SaDialog.h"
#include "game/UI/events/postcard/PostcardScreen.h"

class UI_PostCardLayer : public SaDialog, public PostcardScreen {
public:
    // `showRewardAfterBuild`: the level just played completed a group.
    static UI_PostCardLayer* create(bool showRewardAfterBuild, bool fromGame) {
        return make<UI_PostCardLayer>(showRewardAfterBuild, fromGame);
    }
    UI_PostCardLayer();
    bool init(bool showRewardAfterBuild, bool fromGame);

    void onBtnBack() override;
    void onBtnCup() override;
    void onBtnChangeBg() {}
    // The dot says that a daily spin waits in the hall.
    void refreshBackRedTip();

    void playEnterAnim();
    // Ends by removing the dialog.
    void playLeaveAnim();

    void update(float dt) override { countDown(dt); }

private:
    void onEnter() override;
    void onExit() override;
    void reopen(bool showReward) override;
    // The parts that slide in and out, each with the way to its place off screen.
    std::array<std::pair<Node*, Vec2>, 3> slidingParts() const;

    Node* m_backRedDot = nullptr;
};
