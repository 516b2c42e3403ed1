/*
 * Turns the player's records into table rows and draws them in two kinds of cell. statisticsRows
 * numbers each record by its place in the list, and that number picks its icon. Both cells build
 * their nodes with blank labels in init and then call SetData, which can fill the same cell again
 * with another record.
 */
#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/UI_StatisticsTableViewCell.h"

using namespace profile_ui;

// The keys are StatisticsData::type. Entry 0 must stay, because iconOf falls back to it and at()
// throws for a missing key.
const std::unordered_map<int, StatisticsDisplayConf> gStatisticsDisplayConf{
    {0, {"UI/statistics/0.png"}}, {1, {"UI/statistics/1.png"}}, {2, {"UI/statistics/2.png"}},
    {3, {"UI/statistics/3.png"}}, {4, {"UI/statistics/4.png"}}, {5, {"UI/statistics/5.png"}},
    {6, {"UI/statistics/6.png"}},
};

namespace {

const std::string& iconOf(const StatisticsData& record) {
    return gStatisticsDisplayConf.at(gStatisticsDisplayConf.contains(record.type) ? record.type : 0).icon;
}

Sprite* addGround(Node* cell, const char* picture) {
    cell->setContentSize({winSize().width, 100});
    return cell->add(Sprite::create(picture), {.at = cell->centre()});
}

// The icon lies its own width plus 15 left of the given share, and addTitle steps back right by
// that width plus 10. The title's position is thus 5 left of the share for an icon of any width.
Sprite* addIcon(Node* ground, const StatisticsData& record, float share) {
    auto* icon = Sprite::create(iconOf(record));
    return ground->add(icon, {.at = ground->point(share, 0.5f) - Vec2{icon->width() + 15, 0}});
}

Label* addTitle(Sprite* icon, float size, float width) {
    return icon->getParent()->add(leftLabel("", size, kApricot, width),
                                  {.at = icon->getPosition() + Vec2{icon->width() + 10, 0}});
}

void showKind(const StatisticsData& record, Sprite* icon, Label* title) {
    icon->setPicture(iconOf(record));
    title->setText(localized(record.key));
    title->setKey(record.key);
}

}  // namespace

std::vector<StatisticsData> statisticsRows(int playModel) {
    std::vector<StatisticsData> rows;
    const auto addRow = [&rows](const char* key, int value) {
        rows.push_back({.type = static_cast<int>(rows.size()), .key = key, .value = std::to_string(value)});
    };
    for (const char* key :
         {"dataGame_score1", "dataGame_score4", "dataGame_score2", "dataGame_score3", "dataGame_score"}) {
        // The place in the list doubles as the score type, so the order of the keys matters:
        // dataGame_score4 comes second and reads type 1.
        const auto period = static_cast<GameBestScoreType>(rows.size());
        addRow(key, static_cast<int>(player().getGameBestScoreByType(playModel, period)));
    }
    addRow("dataGame_stage", player().getMaxStageLevel(playModel));
    // The optional row comes last, so that it shifts no other record's type and icon.
    if (QHUtilities::IsABTestV9_Combo()) addRow("statistics_combo", player().getMaxComboValue(playModel));
    return rows;
}

bool UI_StatisticsTitleTableViewCell::init(const StatisticsData& record) {
    m_icon = addIcon(addGround(this, "UI/statistics/biaotiDi.png"), record, 0.5f);
    m_title = addTitle(m_icon, 42, 0);
    SetData(record);
    return true;
}

void UI_StatisticsTitleTableViewCell::SetData(const StatisticsData& record) { showKind(record, m_icon, m_title); }

bool UI_StatisticsTableViewCell::init(const StatisticsData& record) {
    auto* ground = addGround(this, "UI/statistics/contentDi.png");
    m_separator = ground->add(Sprite::create("UI/statistics/fengeXian.png"), {.at = ground->point(0.5f, 0)});
    m_icon = addIcon(ground, record, 0.165f);
    m_title = addTitle(m_icon, 36, ground->width() * 0.58f);
    m_value =
        ground->add(UIResMgr::creatLabel("", 36, kApricot, 100), {.at = ground->point(0.86f, 0.5f), .name = "value"});
    SetData(record);
    return true;
}

void UI_StatisticsTableViewCell::SetData(const StatisticsData& record) {
    // The cell's name follows the record, so it changes whenever the cell is refilled.
    setName(record.key);
    showKind(record, m_icon, m_title);
    m_value->setText(record.value);
    m_separator->setVisible(record.showSeparator);
}
