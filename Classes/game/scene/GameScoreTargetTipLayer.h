// The modal banner that announces a game's target score, or congratulates on it.
#pragma once

#include "Prelude.h"

// Carries a bool: whether the target was announced.
inline constexpr char GAME_SCORE_TARGET_TIP_LAYER_CLOSED[] = "GAME_SCORE_TARGET_TIP_LAYER_CLOSED";

class GameScoreTargetTipLayer : public Layer {
public:
    // An announced number flies to `target`, in the world.
    static GameScoreTargetTipLayer* create(int score, bool announce, Vec2 target) {
        return make<GameScoreTargetTipLayer>(score, announce, target);
    }
    bool init(int score, bool announce, Vec2 target);

private:
    void leave();
    void flyScoreTarget();
    void close();

    bool announce = false, commonStage = false;
    Label* targetLabel = nullptr;  // null when the banner has no place for it
    Vec2 targetPos;
};
