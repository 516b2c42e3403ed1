// The bars above and below the board: back, score, coins, pause and the prize wheel's button. It keeps no state of the
// game: every number is read afresh. Bodies are in hud/.
#pragma once

#include "Prelude.h"

class GameMapLayer;

class GameUILayer : public Layer {
public:
    static GameUILayer* create() { return make<GameUILayer>(); }
    bool init();
    void setMapLayer(GameMapLayer* board) { mapLayer = board; }

    Node* getTopUINode() const { return topUINode; }
    Node* getBottomUINode() const { return bottomUINode; }
    Rect getTopUIRect() const { return topUINode->boundingBox(); }
    Rect getBottomRect() const { return bottomUINode->boundingBox(); }
    Vec2 getCoinBgWorldPos() const { return coinBg->worldPosition(); }
    Vec2 getBagWorldPos() const { return bagNode->worldPosition(); }
    Vec2 getBonusBtnWorldPos() const { return bonusButton->worldPosition(); }
    Vec2 getScoreWorldPos() const { return scoreLabel ? scoreLabel->worldPosition() : Vec2{}; }
    Vec2 getBottomRightWorldPos() const { return pauseButton->worldPosition(); }

    // Rolls up to the model's score, which already includes `added`.
    void updateScore(float added);
    void refreshTopScoreTitle(bool withoutFlip);
    static std::string getBestScoreTitleString();
    void updateCoins();
    void refreshBackDot();
    void refreshLanguage();

    void playEnterAnimation();
    void hideAllUI(Callback hidden);
    void showBonus();
    void hideBonus();
    bool isShowingBonus() const { return showingBonus; }

    // On the next tick calls `done`, then `levelUp` with the number of levels that the stored experience covers.
    void rewardExp(int amount, Callback done, std::function<void(int)> levelUp);
    void onExpFlyEnd();
    // Opens the shop, or the free coins where they are allowed and on offer.
    void showAddGem(bool allowFreeCoins);

protected:
    void onEnter() override;
    void onExit() override { stopObservingAll(); }

private:
    void initGameTopUI();
    void addScoreBoard(float midline);
    void addCoinCounter(float y);
    void initBottomUI();
    void addBag();

    void showScore(float score);
    void showBestScore();
    void showBestScoreTitle();
    void showStageTitle();
    void refreshBagTip();
    void onCoinNumChangedEvent() { updateCoins(); }
    void onFaceShopClose() { refreshBagTip(); }
    void RefreshDailyGoal() { refreshBackDot(); }
    Vec2 prizeHidingPlace() const;

    void onBackBtnClick();
    void onAddCoinBtnClick();
    void onPauseBtnClick();
    void onBonusBtnClick();
    void onBagBtnClick();

    GameMapLayer* mapLayer = nullptr;
    Node *topUINode = nullptr, *bottomUINode = nullptr, *topBar = nullptr;
    // Which of these a game has depends on its kind.
    Label *scoreLabel = nullptr, *scoreTitleLabel = nullptr;
    Label *bestScoreLabel = nullptr, *bestScoreTitleLabel = nullptr;
    Label* stageTitleLabel = nullptr;
    Label* coinLabel = nullptr;
    Node *coinBg = nullptr, *backDot = nullptr, *prizeBg = nullptr, *bagNode = nullptr, *bagDot = nullptr;
    Button *addCoinButton = nullptr, *backButton = nullptr, *pauseButton = nullptr;
    Button *bonusButton = nullptr, *bagButton = nullptr;
    Skeleton* wheelSkeleton = nullptr;
    std::function<void(int)> levelUpCallback;
    bool showingBonus = false, entered = false;
};
