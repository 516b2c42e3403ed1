/*
 * Dresses a shared leaderboard row in the contest's own pictures. init has the base lay out the
 * row and then hangs the score plate, item icon and prize box on it; SetData lets the base fill in
 * the contestant first, then sets pictures, colours and places for either kind of row, the
 * player's own or another's.
 */
#include "game/UI/events/UI_CollectActTableViewCell.h"

#include "game/events/CollectActConfigManager.h"

using namespace leaderboard;

namespace {

constexpr Color kOwnColor{191, 58, 32};
constexpr char kOthersPlate[] = "UI/activity/collectAct/scoreBgNormal.png";

}  // namespace

bool UI_CollectActTableViewCell::init(int index) {
    build(index, {"UI/activity/collectAct/normalRankDiBan.png", kOwnBar});
    m_headButton = m_headSprite->add(makeHitArea(m_headSprite->getContentSize(), [this] { onSelectCallBack(); }),
                                     {.at = m_headSprite->centre(), .z = 1, .name = "headButton"});
    m_scorePlate = m_background->add(Sprite::create(kOthersPlate));
    m_themeIcon = m_scorePlate->add(Sprite::create(), {.at = m_scorePlate->point(0.15f, 0.52f), .scale = kItemScale});
    m_scorePlate->add(m_scoreLabel, {.at = m_scorePlate->point(0.5f, 0.52f) + Vec2{10, 0}});
    m_box = m_background->add(PrizeBox::create(kLastMedalPlace));
    return true;
}

void UI_CollectActTableViewCell::SetData(int index, const Contestant& entry, bool hideOwnBar) {
    LeaderboardRow::SetData(index, entry, hideOwnBar);
    const bool own = entry.is_me;
    if (own) placeAvatar(m_headSprite->getPosition() + Vec2{5, 0});
    // The hit area follows the pen icon, so a head without a pen takes no tap.
    m_headButton->setVisible(m_penIcon->isVisible());
    m_nameLabel->setTextColor(own ? kOwnColor : kNameColor);
    m_scoreLabel->setTextColor(own ? kOwnColor : kScoreColor);
    m_scorePlate->setPicture(own ? "UI/activity/collectAct/scoreBgSelf.png" : kOthersPlate);
    // The player's own plate sits 2 further left; others get the plain position back.
    m_scorePlate->setPosition(m_background->point(0.75f, 0.52f) - Vec2{own ? 2 : 0, 0});
    m_themeIcon->setPicture(CollectActConfigManager::instance()->getCurCollectActResPath());

    // The bigger chests stand a little lower.
    m_box->setPosition(m_background->point(0.9f, entry.rank == 1 ? 0.35f : entry.rank == 2 ? 0.37f : 0.38f));
    // Places past kLastMedalPlace get no chest; place 3 shows one at 0.38 of the row's height,
    // place 1 at 0.35.
    m_box->setVisible(entry.rank <= kLastMedalPlace);
    m_box->setPlace(entry.rank);
}

std::string UI_CollectActTableViewCell::medalPath(int tier) const {
    return CollectActConfigManager::getCollectActBadgePath(CollectActConfigManager::instance()->getCurCollectActId(),
                                                           tier);
}
