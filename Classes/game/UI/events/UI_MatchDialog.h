// The leaderboard of a match event. It carries the player's row from the place last shown to the present one.
#pragma once

#include "game/UI/events/leaderboard/LeaderboardDialog.h"
#include "game/events/MatchGameManager.h"

enum class E_MatchOpenType { FromHall, AfterGame };

class UI_MatchDialog : public LeaderboardDialog {
public:
    static UI_MatchDialog* create(E_MatchOpenType type) { return make<UI_MatchDialog>(type); }
    bool init(E_MatchOpenType type);

    // Which score the travelling row shows. The list always goes by total score.
    void toTotalMenuItem() { chooseScore(MatchSortType::TotalScore); }
    void toBestMenuItem() { chooseScore(MatchSortType::BestScore); }

private:
    LeaderboardRow* createRow(int index) const override;
    void createTopPlayerInfo(Sprite* flag, int index) override;
    std::string timeText(int seconds) const override;
    Node* createGuide() const override;
    void didLoadList() override { refreshUI(); }
    void didTouchRow(LeaderboardRow& row) override;
    void didGoBack() override;
    void resumeGame() override;

    void intData();
    void storeShownPlace();
    void initTopThreeUI();
    void chooseScore(MatchSortType sort);
    void activityEndTip();
    void onCloseTipsEvent();

    void refreshUI();
    void createActionCell(int from, int to);
    void createMoveCell(int place, Vec2 at);
    static Vec2 getMoveCellPos(int place);

    int m_activityId = 0;
    MatchSortType m_sortType = MatchSortType::TotalScore;
};
