// One place of a leaderboard: a bar with a medal, an avatar, a name and a score.
#pragma once

#include "game/UI/events/leaderboard/LeaderboardParts.h"

// Carries the row, as a Node*.
inline constexpr char NOTIFICATION_SELECT_SELF[] = "NOTIFICATION_SELECT_SELF";

class LeaderboardRow : public TableCell {
public:
    // The index of a row that stands outside the table.
    static constexpr int kLoose = -1;

    // With `hideOwnBar` the player's own entry leaves its row empty.
    virtual void SetData(int index, const Contestant& entry, bool hideOwnBar);
    void setCellVisible(bool visible) { m_background->setVisible(visible); }
    void showScore(float score);

    int index() const { return m_index; }
    bool isPlayer() const { return m_data.is_me; }
    // Carries everything else.
    Sprite* background() const { return m_background; }
    Label* scoreLabel() const { return m_scoreLabel; }

protected:
    static constexpr Color kNameColor{131, 71, 48}, kScoreColor{194, 111, 69};

    struct Bars {
        const char *others, *own;
    };

    void build(int index, Bars bars);
    // Tiers are 1 to 3 for those places, and 4 for the rest of the first ten.
    virtual std::string medalPath(int tier) const = 0;
    void onSelectCallBack();
    // A point of the bar: `x` points from its left, at a share of its height.
    Vec2 onBar(float x, float heightShare) const { return {x, m_background->height() * heightShare}; }
    void placeAvatar(Vec2 at);

    Sprite *m_background = nullptr, *m_penIcon = nullptr;
    leaderboard::Avatar* m_headSprite = nullptr;
    Label *m_nameLabel = nullptr, *m_scoreLabel = nullptr;

private:
    void showPlace(int place);

    Bars m_bars{};
    Sprite* m_badge = nullptr;
    Label* m_rankLabel = nullptr;
    int m_index = kLoose;
    Contestant m_data;
};
