// The result screen that ends every game: the last board, the score, the progress towards the star box or the next
// postcard, and a video for bonus coins. Its buttons appear only when all of that has played.
#pragma once

#include "Prelude.h"
#include "commerce/RewardedAd.h"
#include "game/UI/finish/FinishDelegates.h"
#include "game/UI/finish/UI_StarBoxDelegate.h"
#include "game/UI/finish/WeakDelegate.h"
#include "game/board/rules/BoardTypes.h"

class NumberCube;
class StarBar;

class UI_GameFinishLayer : public Layer, public UI_StarBoxDelegate {
public:
    // `cubes` holds every cell row by row, null for an empty one; `boardWorldPos` is the board's top-right corner.
    static UI_GameFinishLayer* create(float score, bool breakHistoryBest, const std::vector<NumberCube*>& cubes,
                                      Vec2 boardWorldPos, float boardScale) {
        return make<UI_GameFinishLayer>(score, breakHistoryBest, cubes, boardWorldPos, boardScale);
    }
    bool init(float score, bool breakHistoryBest, const std::vector<NumberCube*>& cubes, Vec2 boardWorldPos,
              float boardScale);

    void setDelegate(UI_GameFinishLayerDelegate* delegate) { m_delegate = delegate; }
    void setGameMapBoardInfo(const std::vector<BoardInfo>& walls);
    // A cell's centre on the small board.
    static Vec2 getGridPos(int row, int col);
    // A language key, drawn anew at each call.
    static std::string getTitleString();
    // What the bonus video pays.
    static int getRewardFactor();
    static void showAd();
    void closeLayer() { removeFromParent(); }

    void StartBoxCloseCall() override;
    void starMove(Vec2 start, Vec2 middle, Vec2 end);

private:
    static constexpr Color kHeaderColor{232, 156, 105};

    void decideVideoOffer();
    static void initActivityData();
    void addBackdrop();
    void addHeader();
    void addScore();
    void addButtons();
    void addTitle();
    void revealScore();
    void showScoreAni();
    void showScore(float score);
    void showButtons();
    float headerY() const { return m_boardBox.top() + 25; }

    void onBtnNewGame();
    void onBtnContinue();
    void onBtnVideo();
    static void onBtnStaClicked();
    void onNoticeDiffcultyLayerClosed();
    void payVideoCoins();
    void handBack();

    // GameFinishBoard.cpp
    void addMiniBoard(const std::vector<NumberCube*>& cubes, Vec2 boardWorldPos, float boardScale);
    void addGridLines();
    void addCard(const NumberCube& original, int row, int col);

    // GameFinishCollect.cpp
    void arrangeForCollectGame();
    void addWinnerTips(float heightShare);
    void addTargetCards();
    void revealCollectResult();

    // GameFinishProgress.cpp
    void startProgress();
    void createStarProgress();
    void StarProgressMoveEnd();
    void createActivityLevelProgress();
    void onActivityLevelEnd();

    WeakDelegate<UI_GameFinishLayerDelegate> m_delegate;
    float m_score = 0;
    bool m_breakHistoryBest = false, m_isChallenge = false, m_isWin = false;

    RewardedAd m_ad;
    bool m_videoOffered = false, m_videoUnclaimed = false;
    int m_videoCoins = 1;

    Node* m_miniBoard = nullptr;
    // Where the small board comes to rest.
    Rect m_boardBox;
    Label *m_levelTypeLabel = nullptr, *m_roundLabel = nullptr, *m_scoreLabel = nullptr, *m_captionLabel = nullptr;
    Button *m_statisticsButton = nullptr, *m_continueButton = nullptr, *m_videoButton = nullptr,
           *m_newGameButton = nullptr;

    Sprite* m_targetMark = nullptr;
    // These two are only in collect games that were won.
    Label* m_winnerTipsLabel = nullptr;
    std::vector<Node*> m_targetCards;

    StarBar* m_starBar = nullptr;
    WeakRef<Sprite> m_flyingStar;
    bool m_starBoxOpened = false, m_groupCompleted = false;
};
