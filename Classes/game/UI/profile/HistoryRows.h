// What the player has collected, newest first and two to a row.
#pragma once

#include "game/UI/daily/ChallengeData.h"
#include "game/UI/events/UI_CollectionTableViewCell.h"

// Every month from five before the first launch up to this one. Each year starts with a row that holds only its title.
std::vector<std::vector<ChallengeData>> challengeHistoryRows();
// Year titles and trophy rows, `width` wide; `rows` must outlive the list.
TableView::Source trophyListSource(const std::vector<std::vector<ChallengeData>>& rows, float width);
// The postcards and match medals.
std::vector<std::vector<CollectionData>> rewardHistoryRows();
