// The leaderboard of the collection contest. After a game, the items won fly into the player's row, which then climbs.
#pragma once

#include "game/UI/events/leaderboard/LeaderboardDialog.h"

// A declaration is enough here, because the header uses the row class just as a returned
// reference.
class UI_CollectActTableViewCell;

// The choice decides the backdrop, the header's style, the row that the list starts from and what
// happens when the time runs out.
enum class E_CollectActOpenType { FromHall, AfterGame };

class UI_CollectActRankDialog : public LeaderboardDialog {
public:
    // Set by the constructor, and reset by the destructor if it still points to the same dialog;
    // null while none exists.
    static inline UI_CollectActRankDialog* instance = nullptr;

    static UI_CollectActRankDialog* create(E_CollectActOpenType type) { return make<UI_CollectActRankDialog>(type); }
    UI_CollectActRankDialog() { instance = this; }
    ~UI_CollectActRankDialog() override;
    bool init(E_CollectActOpenType type);

private:
    LeaderboardRow* createRow(int index) const override;
    void createTopPlayerInfo(Sprite* podium, int index) override;
    std::string timeText(int seconds) const override;
    Node* createGuide() const override;
    void dressAsPlayer(Contestant& entry) const override;
    // The climb starts from this hook and not from init, because it needs the list's rows to be
    // there.
    void didLoadList() override { showRankChangeAnim(); }
    void didRunOutOfTime() override;
    void didGoBack() override;
    void didStartGame() override;
    void resumeGame() override;

    void initData();
    void addHeader();
    void initTopThreeUI();

    // The climb (leaderboard/ContestClimb.cpp), in the order in which it runs.
    int getCollectAddCountForAnim() const;
    float getCollectScoreBeforeRankAnim() const;
    void showRankChangeAnim();
    void createActionCell(int from, int to);
    void createMoveCell(int from, int to);
    void playCollectScoreFlyAnim(int from, int to);
    void flyItem(int index, Vec2 from, Callback arrived);
    void updateMoveActionCellScore(float score, bool bump);
    void startToChangeOrder(int from, int to);
    void toggleMoveActionCellGlow(bool on);
    Vec2 getMoveCellStagePos(int place) const;
    void runMoveCellAlignPhase(int place);
    void runMoveCellLandingPhase(int place);
    UI_CollectActTableViewCell& plateRow() const;

    // Read once at the start of init, before initData. The ranking, the stored place and the
    // badges are looked up by this one id.
    int m_collectActId = 0;
};
