// Offers coins for a video.
#pragma once

#include "commerce/RewardedAd.h"
#include "common/SaDialog.h"
#include "common/VideoOffer.h"
#include "game/UI/finish/UI_VideoReward.h"

class UI_FreeCoinsDialog : public SaDialog, public UI_VideoRewardDelegate {
public:
    static inline UI_FreeCoinsDialog* instance = nullptr;

    // `level` goes into the ad's token; below 1 it follows from the games played.
    static UI_FreeCoinsDialog* create(int reason, int level, Vec2 coinTarget);
    ~UI_FreeCoinsDialog() override;
    bool init(int level, Vec2 coinTarget);

    void toPlayMenuItem();
    void toCloseMenuItem();
    void ClaimVideoRewardCall() override { removeSp(); }
    void showNoAdTips();
    // The revive offer stops counting while the player is shopping.
    static void resumeReviveCountdown();

private:
    void addOffer();
    void CreateVideoReward();
    void removeSp();

    int m_level = 0;
    Vec2 m_coinTarget;
    RewardedAd m_ad;
    Node* m_frame = nullptr;
    NoAdTip* m_notice = nullptr;
    Button *m_playButton = nullptr, *m_closeButton = nullptr;
};
