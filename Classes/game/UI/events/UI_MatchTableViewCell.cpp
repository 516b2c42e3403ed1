/*
 * Draws one row of the match ranking on top of the shared row, with the player's current name and
 * picture and the medals of the running match.
 */
#include "game/UI/events/UI_MatchTableViewCell.h"

#include "game/events/EventCalendar.h"
#include "rules/QHUtilities.h"

bool UI_MatchTableViewCell::init(int index) {
    build(index, {"UI/activity/match/tiao.png", kOwnBar});
    m_background->setPositionY(57);
    m_background->add(m_scoreLabel);
    m_pressArea = add(leaderboard::makeHitArea(m_background->getContentSize(), [this] { onSelectCallBack(); }),
                      {.at = m_background->getPosition(), .z = 2});
    // Only a row built with a negative index, one outside the list, takes taps through this area.
    m_pressArea->setEnabled(index < 0);
    return true;
}

void UI_MatchTableViewCell::SetData(int index, const Contestant& entry, bool hideOwnBar) {
    // A copy, so that the player's name and picture can be replaced without touching the caller's
    // entry.
    Contestant shown = entry;
    if (entry.is_me) {
        shown.picture_Id = QHUtilities::getCurHeadAllIdx();
        shown.nick_name = leaderboard::playerName();
    }
    LeaderboardRow::SetData(index, shown, hideOwnBar);
    m_scoreLabel->setPosition(onBar(m_background->width() - 110, 0.52f) + Vec2{0, entry.is_me ? 1 : 0});
}

void UI_MatchTableViewCell::dressForTravel() {
    m_penIcon->setVisible(false);
    m_pressArea->setEnabled(false);
}

std::string UI_MatchTableViewCell::medalPath(int tier) const {
    return QHUtilities::getMatchCollectionPath(EventCalendar::ofMatches()->getID(), tier);
}
