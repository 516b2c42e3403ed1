/*
 * Shows the year of a row's first entry on an ornament. The label has to exist before init calls
 * SetData.
 */
#include "game/UI/daily/UI_ChallengeTitleTableViewCell.h"

#include "common/Kit.h"

bool UI_ChallengeTitleTableViewCell::init(const std::vector<ChallengeData>& entries) {
    auto* ornament =
        add(Sprite::create("UI/hall/collection/challenge/title_zhuangshi.png"), {.at = Vec2{winCentre().x, 35}});
    m_year = ornament->add(UIResMgr::creatLabel("", 40, {187, 99, 53}), {.at = ornament->centre()});
    SetData(entries);
    return true;
}

void UI_ChallengeTitleTableViewCell::SetData(const std::vector<ChallengeData>& entries) {
    // An empty row keeps the text that was there before.
    if (!entries.empty()) m_year->setText(QHUtilities::convertIntToString(entries.front().year));
}
