// One row of the collection contest's leaderboard, with the contest's item and the prize of its place.
#pragma once

#include "game/UI/events/leaderboard/ContestParts.h"
#include "game/UI/events/leaderboard/LeaderboardRow.h"

class UI_CollectActTableViewCell : public LeaderboardRow {
public:
    static constexpr char kOwnBar[] = "UI/activity/collectAct/selfRankDiBan.png";
    static constexpr float kItemScale = 0.36f;

    static UI_CollectActTableViewCell* create(int index) { return make<UI_CollectActTableViewCell>(index); }
    bool init(int index);
    void SetData(int index, const Contestant& entry, bool hideOwnBar) override;

    Sprite* scorePlate() const { return m_scorePlate; }
    Sprite* themeIcon() const { return m_themeIcon; }

private:
    std::string medalPath(int tier) const override;

    Button* m_headButton = nullptr;
    Sprite *m_scorePlate = nullptr, *m_themeIcon = nullptr;
    leaderboard::PrizeBox* m_box = nullptr;
};
