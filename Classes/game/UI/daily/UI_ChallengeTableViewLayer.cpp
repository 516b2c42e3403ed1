/*
 * Shows the trophy history in a window-sized table; m_rows must be filled before the source is
 * made.
 */
#include "game/UI/daily/UI_ChallengeTableViewLayer.h"

#include "game/UI/profile/HistoryRows.h"

bool UI_ChallengeTableViewLayer::init() {
    setContentSize(winSize());
    m_rows = challengeHistoryRows();
    add(TableView::create(getContentSize(), trophyListSource(m_rows, width())), {.name = "trophies"});
    return true;
}
