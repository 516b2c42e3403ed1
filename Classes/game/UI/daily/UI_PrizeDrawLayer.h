// The prize wheel inside a game. It turns until a video has been watched, then stops on a prize. Bodies are in wheel/.
#pragma once

#include "commerce/RewardedAd.h"
#include "common/SaDialog.h"
#include "game/UI/daily/PrizeWheel.h"
#include "game/UI/daily/UI_PrizeDrawLayerDelegate.h"
#include "game/UI/daily/UI_PrizeReward.h"

class UI_PrizeDrawLayer : public SaDialog, public UI_PrizeRewardDelegate {
public:
    struct Options {
        // Of the video's token.
        int placement = 0, level = 0;
        UI_PrizeDrawLayerDelegate* delegate = nullptr;
        Vec2 coinTarget{};
        // Where the wheel flies in from; at (0, 0) it pops open.
        Vec2 from{};
        // A guided wheel always gives the most hints.
        bool guide = false;
    };

    static UI_PrizeDrawLayer* create(const Options& options) { return make<UI_PrizeDrawLayer>(options); }
    bool init(const Options& options);

    void update(float dt) override;
    void ClaimPrizeCall() override;
    bool getIsGuidType() const { return m_options.guide; }
    void setIsGuidType(bool guide) { m_options.guide = guide; }

protected:
    void onExit() override;

private:
    // Layout.cpp
    void addWheel();
    void addControls();
    bool fliesIn() const { return m_options.from != Vec2{}; }
    void flyIn();
    void flyOut();

    // Spin.cpp
    void onTapToStopClick();
    void StartPlayVideo();
    void onVideoEarned();
    void StartRotate();
    void swingNeedle();
    void tick(float dt, float degreesTurned);
    void stopRoateCall();
    void DisplayClaimLayer();
    void closeClick();
    // False when it is closing already.
    bool beginClosing();
    void closeSelf(bool animate);
    void ExitFinishCall();

    Options m_options;
    RewardedAd m_ad;
    int m_prizesTakenToday = 0, m_segment = 0;
    bool m_closing = false, m_claimed = false;

    std::optional<prize_wheel::FinalSpin> m_finalSpin;
    float m_elapsed = 0, m_speed = prize_wheel::kIdleSpeed;
    float m_sinceTick = 0, m_tickInterval = 0;

    Sprite *m_frame = nullptr, *m_wheel = nullptr, *m_needle = nullptr;
    std::vector<Node*> m_pegs;
    Node* m_lastPeg = nullptr;
    Node* m_controls = nullptr;
    Button *m_stopButton = nullptr, *m_closeButton = nullptr;
    WeakRef<UI_PrizeReward> m_rewardDialog;
};
