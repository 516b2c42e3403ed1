/*
 * Shows a single page on a plate that lives as long as the cell, while SetData swaps the picture
 * on it.
 */
#include "game/UI/events/UI_ActivityEndTableViewCell.h"

#include "game/UI/events/EventParts.h"
#include "game/UI/events/Medal.h"

namespace {

Sprite* makePicture(int page, const EventOutcome& outcome) {
    // The medal is tested first because a match has no cards; a match without a medal falls
    // through to the hourglass.
    if (outcome.placeTier > 0) return Medal::create(outcome.eventId, outcome.placeTier, outcome.place);
    if (outcome.cardCount == 0) return Sprite::create("UI/activity/end/shalou.png");
    auto* border = Sprite::create(fmt::format("UI/activity/postcard/bian{}.png", page + 1));
    border->add(Sprite::create(postcardPath(outcome.resId, page + 1)), {.at = border->centre()});
    return border;
}

}  // namespace

bool UI_ActivityEndTableViewCell::init() {
    m_plate = add(Sprite::create("UI/activity/end/bandi.png"), {.at = Vec2{298, 322}, .scale = 1.2f});
    return true;
}

void UI_ActivityEndTableViewCell::SetData(int page, const EventOutcome& outcome) {
    // Hides just the plate's own image behind a card. The plate stays visible as a node because
    // the picture hangs on it.
    m_plate->setOpacity(outcome.cardCount > 0 ? 0 : 255);
    // Cells are reused, so the former picture must go first.
    m_plate->removeAllChildren();
    m_plate->add(makePicture(page, outcome), {.at = m_plate->centre()});
}
