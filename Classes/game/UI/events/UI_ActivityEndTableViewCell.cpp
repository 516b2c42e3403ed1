#include "game/UI/events/UI_ActivityEndTableViewCell.h"

#include "game/UI/events/EventParts.h"
#include "rules/QHUtilities.h"

bool UI_ActivityEndTableViewCell::init() {
    m_plate = add(Sprite::create("UI/activity/end/bandi.png"), {.at = Vec2{298, 420}, .anchor = Vec2{0.5f, 1}});
    m_mainPicture = m_plate->add(Sprite::create(), {.at = m_plate->centre()});
    m_postcard = m_mainPicture->add(Sprite::create());
    return true;
}

void UI_ActivityEndTableViewCell::SetData(int page, const EventOutcome& outcome) {
    const bool showsPostcard = outcome.cardCount > 0;
    m_plate->setOpacity(showsPostcard ? 0 : 255);
    m_postcard->setVisible(showsPostcard);
    m_mainPicture->setScale(outcome.placeTier > 0 ? 0.86f : 1);
    if (showsPostcard) {
        m_mainPicture->setPicture(fmt::format("UI/activity/postcard/bian{}.png", page + 1));
        m_postcard->setPicture(postcardPath(outcome.resId, page + 1));
        m_postcard->setPosition(m_mainPicture->centre());
    } else if (outcome.placeTier > 0) {
        m_mainPicture->setPicture(QHUtilities::getMatchCollectionPath(outcome.eventId, outcome.placeTier));
    } else {
        m_mainPicture->setPicture("UI/activity/end/shalou.png");
    }
}
