// How the screens at the end of a game report back to the game scene.
#pragma once

#include "Prelude.h"

class UI_GameFinishLayerDelegate {
public:
    virtual ~UI_GameFinishLayerDelegate() = default;
    virtual void GameFinishLayerCloseCall(bool videoUnclaimed, bool showFinishInterstitial) = 0;
};

class UI_LevelUpDelegate {
public:
    virtual ~UI_LevelUpDelegate() = default;
    virtual void LevelUpSuccess() = 0;
};

class UI_EndShowRewardDelegate {
public:
    virtual ~UI_EndShowRewardDelegate() = default;
    virtual void RewardEndShow() = 0;
};

class UI_BestLayerDelegate {
public:
    virtual ~UI_BestLayerDelegate() = default;
    virtual void onUIBestLayerClosed() = 0;
};

class UI_FinishGetStarDelegate {
public:
    virtual ~UI_FinishGetStarDelegate() = default;
    virtual void starGetFinishCall(Vec2 expIconWorldPos) = 0;
};
