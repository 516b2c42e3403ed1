// The bars above and below the board: back, score, coins, pause and the prize wheel's button. It keeps no state of the
// game: every number is read afresh. Bodies are in hud/.
#pragma once

#include "Prelude.h"

class GameMapLayer;

class GameUILayer : public Layer {
public:
    static GameUILayer* create() { return make<GameUILayer>(); }
    bool init();
    void setMapLayer(GameMapLayer* board) { m_mapLayer = board; }

    Node* getTopUINode() const { return m_topUINode; }
    Node* getBottomUINode() const { return m_bottomUINode; }
    Rect getTopUIRect() const { return m_topUINode->boundingBox(); }
    Rect getBottomRect() const { return m_bottomUINode->boundingBox(); }
    Vec2 getCoinBgWorldPos() const { return m_coinBg->worldPosition(); }
    Vec2 getBagWorldPos() const { return m_bagNode->worldPosition(); }
    Vec2 getBonusBtnWorldPos() const { return m_bonusButton->worldPosition(); }
    Vec2 getScoreWorldPos() const { return m_scoreLabel ? m_scoreLabel->worldPosition() : Vec2{}; }
    Vec2 getBottomRightWorldPos() const { return m_pauseButton->worldPosition(); }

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
    bool isShowingBonus() const { return m_showingBonus; }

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
    Vec2 prizeHidingPlace() const;

    void onBackBtnClick();
    void onAddCoinBtnClick();
    void onPauseBtnClick();
    void onBonusBtnClick();
    void onBagBtnClick();

    GameMapLayer* m_mapLayer = nullptr;
    Node *m_topUINode = nullptr, *m_bottomUINode = nullptr, *m_topBar = nullptr;
    // Which of these a game has depends on its kind.
    Label *m_scoreLabel = nullptr, *m_scoreTitleLabel = nullptr;
    Label *m_bestScoreLabel = nullptr, *m_bestScoreTitleLabel = nullptr;
    Label* m_stageTitleLabel = nullptr;
    Label* m_coinLabel = nullptr;
    Node *m_coinBg = nullptr, *m_backDot = nullptr, *m_prizeBg = nullptr, *m_bagNode = nullptr, *m_bagDot = nullptr;
    Button *m_addCoinButton = nullptr, *m_backButton = nullptr, *m_pauseButton = nullptr;
    Button *m_bonusButton = nullptr, *m_bagButton = nullptr;
    Skeleton* m_wheelSkeleton = nullptr;
    std::function<void(int)> m_levelUpCallback;
    bool m_showingBonus = false, m_entered = false;
};
