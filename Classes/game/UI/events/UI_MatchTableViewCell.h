// One row of the match leaderboard.
#pragma once

#include "game/UI/events/leaderboard/LeaderboardRow.h"

class UI_MatchTableViewCell : public LeaderboardRow {
public:
    static constexpr char kOwnBar[] = "UI/activity/match/tiao_me.png";

    static UI_MatchTableViewCell* create(int index) { return make<UI_MatchTableViewCell>(index); }
    bool init(int index);
    void SetData(int index, const Contestant& entry, bool hideOwnBar) override;
    // On the travelling plate nothing can be edited.
    void dressForTravel();

private:
    std::string medalPath(int tier) const override;

    Button* m_pressArea = nullptr;
};
