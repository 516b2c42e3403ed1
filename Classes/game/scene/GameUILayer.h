// The bars above and below the board.
#pragma once

#include "Prelude.h"

class GameMapLayer;

class GameUILayer : public Layer {
public:
    static GameUILayer* create() { return make<GameUILayer>(); }

    void setMapLayer(GameMapLayer* board);
    Rect getTopUIRect() const;
    Rect getBottomRect() const;
    Vec2 getCoinBgWorldPos() const;
    Vec2 getBagWorldPos() const;
    Vec2 getBonusBtnWorldPos() const;
    void playEnterAnimation();
    void refreshLanguage();
    void updateScore(float added);
    void showBonus();
    void hideBonus();
    bool isShowingBonus() const;
    void hideAllUI(Callback hidden);
    void rewardExp(int amount, Callback done, std::function<void(int levels)> levelsCovered);
    void showAddGem(bool allowFreeCoins);
};
