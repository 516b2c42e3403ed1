/*
 * Fills one leaderboard bar from a contestant. `build` creates the parts once, and `SetData` may
 * then run many times on the same row as the table reuses it. Everything hangs on the background,
 * so hiding that empties the row while its cell stays in place. Derived classes supply the bar
 * pictures and medal paths.
 */
#include "game/UI/events/leaderboard/LeaderboardRow.h"

#include "common/Kit.h"
#include "game/scene/GameInterface.h"

using namespace leaderboard;

void LeaderboardRow::build(int index, Bars bars) {
    m_index = index;
    m_bars = bars;
    m_background = add(Sprite::create(bars.others), {.z = 1});
    m_background->setPosition(m_background->centre() + Vec2{6, 0});
    m_badge = m_background->add(Sprite::create());
    m_rankLabel = m_background->add(makePlaceNumber(index + 1), {.name = "place"});
    m_headSprite = m_background->add(Avatar::create(), {.scale = 0.9f});
    m_penIcon = m_background->add(Sprite::create("UI/activity/match/Game_icon_bi.png"));
    m_nameLabel = m_background->add(UIResMgr::creatSystemLabel("", 32, kNameColor), {.name = "name"});
    m_nameLabel->setBox({.size = {180, 40},
                         .align = Align::Centre,
                         .verticalAlign = VerticalAlign::Centre,
                         .wrap = false,
                         .shrink = true});
    // Gets no parent here, so it stays undrawn until other code mounts it.
    m_scoreLabel = UIResMgr::creatLabel("", 36, kScoreColor);
    m_scoreLabel->setName("score");
}

// Sets each property for both outcomes, since a reused row still carries the last entry's looks.
// The data and the bar's picture come first: `showPlace` reads `m_data`, and the positions are
// taken from the bar's size.
void LeaderboardRow::SetData(int index, const Contestant& entry, bool hideOwnBar) {
    m_index = index;
    m_data = entry;
    m_background->setPicture(entry.is_me ? m_bars.own : m_bars.others);
    m_background->setName(entry.is_me ? "ownRow" : "");
    setCellVisible(!(entry.is_me && hideOwnBar));
    showPlace(entry.rank);
    m_headSprite->show(entry);
    placeAvatar(onBar(190, 0.5f) + Vec2{0, entry.is_me ? 3 : 2});
    // The pen marks the player's own row, and is left out during a game.
    m_penIcon->setVisible(entry.is_me && !GameInterface::GetInstance()->IsInGame());
    m_nameLabel->setText(shownName(entry));
    m_nameLabel->setPosition(onBar(360, 0.52f));
    showScore(entry.totle_score);
}

void LeaderboardRow::showPlace(int place) {
    const bool hasMedal = tierOfPlace(place) > 0;
    const Vec2 spot = m_background->point(0.11f, 0.5f) - Vec2{2, 0};
    m_badge->setPicture(hasMedal ? medalPath(tierOfPlace(place)) : "UI/activity/match/jiangpaidi.png");
    m_badge->setScale(hasMedal ? kMedalScale : 1);
    m_badge->setPosition(spot + Vec2{0, m_data.is_me ? 2 : -1});
    m_rankLabel->setText(std::to_string(place));
    m_rankLabel->setTextColor(place <= kLastMedalPlace ? white_color : kScoreColor);
    m_rankLabel->setOutline(black_color, place <= kLastMedalPlace ? 2 : 0);
    // The number is the badge's sibling, not its child, so the disc offset is used without undoing
    // the scale. On the player's row a medal number ends 2 + 10 = 12 above `spot`; on another's
    // row without a medal it ends at -1 + 2 = 1.
    m_rankLabel->setPosition(m_badge->getPosition() + (hasMedal ? kMedalDisc : Vec2{0, 2}));
}

void LeaderboardRow::placeAvatar(Vec2 at) {
    m_headSprite->setPosition(at);
    // Puts the pen up and right of the avatar's centre. The pen is a sibling, so the avatar's
    // scale is applied by hand: a 100-point head at 0.9 gives 36 each way. Needs the avatar's
    // picture to be set already.
    m_penIcon->setPosition(at + m_headSprite->point(0.4f, 0.4f) * m_headSprite->getScale());
}

void LeaderboardRow::showScore(float score) {
    // Keeps the stored entry in step with the number on show.
    m_data.totle_score = score;
    m_scoreLabel->setText(QHUtilities::getScoreString(score, false));
}

void LeaderboardRow::onSelectCallBack() {
    // Taps on other contestants' rows do nothing. The explicit type makes the notice carry a
    // `Node*` rather than a pointer to the row's class.
    if (isPlayer()) Notifications::post<Node*>(NOTIFICATION_SELECT_SELF, this);
}
