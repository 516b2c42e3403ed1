// The result screen that ends every game.
#pragma once

#include "game/UI/finish/FinishDelegates.h"
#include "game/board/rules/BoardTypes.h"

class NumberCube;

class UI_GameFinishLayer : public Layer {
public:
    static UI_GameFinishLayer* create(float /*score*/, bool /*breakHistoryBest*/,
                                      const std::vector<NumberCube*>& /*cubes*/, Vec2 /*boardWorldPos*/,
                                      float /*boardScale*/) {
        return make<UI_GameFinishLayer>();
    }
    void setDelegate(UI_GameFinishLayerDelegate*) {}
    void setGameMapBoardInfo(const std::vector<BoardInfo>&) {}
};
