// The reward box after a game.
#pragma once

#include "game/UI/finish/FinishDelegates.h"

class UI_EndShowReward : public Layer {
public:
    void setDelegate(UI_EndShowRewardDelegate*) {}
};
