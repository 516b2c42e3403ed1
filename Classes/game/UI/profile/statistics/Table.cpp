/*
 * Fills the statistics page's table area with the rows of the chosen tab. refreshTableViewInfo
 * works out the area, loadScrollView replaces the old area with one that holds a table or an empty
 * note, and the table then asks back for row count, sizes and cells. For a sliding change,
 * takeSnapshot copies the old rows first, and playStatisticsChangeAni moves the copy and the new
 * table together.
 */
#include "game/UI/daily/UI_ChallengeTableViewCell.h"
#include "game/UI/daily/UI_ChallengeTitleTableViewCell.h"
#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/TableCells.h"
#include "game/UI/profile/UI_StatisticsNewDialog.h"

using namespace profile_ui;

namespace {

// There is one id for each cell class, so that a recycled cell fits the row it is reused for.
enum ReuseId { kRecordTitle, kRecord, kYear, kMonths, kPostcards };

}  // namespace

void UI_StatisticsNewDialog::refreshStatisticsData() {
    // The builders stand in the order of the sub tabs. m_subTab must be a valid index here;
    // setSubIdx sees to that for the values given to init.
    constexpr std::array kBuilders{&Page::initEasyData, &Page::initNormalData, &Page::initHardData,
                                   &Page::initTrickyData};
    (this->*kBuilders[m_subTab])();
}

void UI_StatisticsNewDialog::refreshChallengeData() {
    initChallengeData();
    // Passing false leaves the red dot alone, since fresh data does not mean that the player has
    // opened the tab.
    redraw(false);
}

void UI_StatisticsNewDialog::refreshActivityData() {
    initPostcardData();
    redraw(false);
}

void UI_StatisticsNewDialog::refreshTableViewInfo() {
    const Node* subTab = m_subTabs.front();
    // The first sub tab serves as a ruler. With its centre at 1500 and a height of 80, the
    // statistics table starts at 1450, below the sub tabs; the other tabs hide them and start at
    // 1560.
    m_tableTop = subTab->getPositionY() + (m_tab == kStatisticsTab ? -subTab->height() / 2 - 10 : 60);
    m_tableSize = {m_content->width(), m_tableTop - 40};
}

// The table and the snapshot both use this, so they share one resting place while m_tableSize and
// m_tableTop stay the same.
Node* UI_StatisticsNewDialog::addTableArea(int z) {
    auto* area = Node::create();
    area->setContentSize(m_tableSize);
    return m_content->add(area, {.at = Vec2{m_tableSize.width / 2, m_tableTop}, .z = z, .anchor = anchor::kTop});
}

void UI_StatisticsNewDialog::loadScrollView() {
    if (m_tableNode) m_tableNode->removeFromParent();
    m_tableNode = addTableArea(0);
    // The old table belonged to the node just removed, so the pointer is cleared. It stays null
    // when the empty note is shown.
    m_table = nullptr;
    if (m_tab == kActivityTab && m_activityRows.empty()) return addEmptyNote();
    if (m_tab == kStatisticsTab && m_subTab == kPlayModelExpert && QHUtilities::canShowStatisticsPlayTimes()) {
        addPlayCount();
    }
    createTableView();
}

void UI_StatisticsNewDialog::addEmptyNote() {
    auto* icon = m_tableNode->add(Sprite::create("UI/hall/collection/postcard/icon.png"),
                                  {.at = m_tableNode->point(0.5f, 0.7f)});
    icon->add(makeParagraph("activity_card_tips5", 40, kSalmon, {560, 160}), {.at = Vec2{icon->width() / 2, -150}});
}

void UI_StatisticsNewDialog::addPlayCount() {
    auto* panel = m_tableNode->add(NineSlice::create("UI/hall/collection/statis/playTimesDi.png"),
                                   {.at = Vec2{m_tableSize.width / 2, 50}, .anchor = anchor::kBottom});
    panel->setCapInsets({135, 10, 20, 20});
    panel->setContentSize({panel->width() + 100, panel->height()});
    panel->add(UIResMgr::creatLabel(localized("gameTimes", player().getPlayTimes()), 36, {178, 106, 58, 255},
                                    panel->width() * 0.91f),
               {.at = panel->centre(), .name = "playCount"});
}

void UI_StatisticsNewDialog::createTableView() {
    // The callbacks read the page's current tab and rows, not those from when the table was made.
    m_table = m_tableNode->add(TableView::create(
        m_tableSize, {.rowCount = [this] { return numberOfCellsInTableView(); },
                      .rowSize = [this](int row) { return tableCellSizeForIndex(row); },
                      .cellAt = [this](TableView& table, int row) { return tableCellAtIndex(table, row); }}));
}

int UI_StatisticsNewDialog::numberOfCellsInTableView() const {
    return static_cast<int>(m_tab == kStatisticsTab  ? m_statisticsRows.size()
                            : m_tab == kChallengeTab ? m_challengeRows.size()
                                                     : m_activityRows.size());
}

Size UI_StatisticsNewDialog::tableCellSizeForIndex(int row) const {
    // These heights equal kYearRowHeight and kTrophyRowHeight of the trophy list, which shows the
    // same cells.
    if (m_tab == kChallengeTab) return {m_tableSize.width, m_challengeRows[row].front().titleRow ? 80.0f : 400.0f};
    return {m_tableSize.width, m_tab == kStatisticsTab ? 100.0f : 330.0f};
}

TableCell* UI_StatisticsNewDialog::tableCellAtIndex(TableView& table, int row) const {
    // A table that is still gliding may ask for a row of the tab that it was made for.
    if (row >= numberOfCellsInTableView()) return TableCell::create();
    if (m_tab == kStatisticsTab) {
        const StatisticsData& record = m_statisticsRows[row];
        return record.titleRow ? filledCell<UI_StatisticsTitleTableViewCell>(table, kRecordTitle, record, record)
                               : filledCell<UI_StatisticsTableViewCell>(table, kRecord, record, record);
    }
    if (m_tab == kChallengeTab) {
        const auto& months = m_challengeRows[row];
        return months.front().titleRow ? filledCell<UI_ChallengeTitleTableViewCell>(table, kYear, months, row, months)
                                       : filledCell<UI_ChallengeTableViewCell>(table, kMonths, months, row, months);
    }
    return filledCell<UI_CollectionTableViewCell>(table, kPostcards, m_activityRows[row], row, m_activityRows[row]);
}

// The rows on screen move to a node of their own, to slide out while the new ones slide in.
void UI_StatisticsNewDialog::takeSnapshot() {
    if (m_snapshot) m_snapshot->removeFromParent();
    // The z of 1 keeps the copy in front of the new table, whose area has z 0.
    m_snapshot = addTableArea(1);
    if (m_tableNode) QHUtilities::cloneChildrenToParent(m_tableNode, m_snapshot);
}

void UI_StatisticsNewDialog::playStatisticsChangeAni(bool fromRight) {
    // With a table 1000 wide resting at x 500 and fromRight set, the new rows go from 1500 to 500
    // while the snapshot goes from 500 to -500. The new table must be loaded beforehand, since
    // m_tableNode is what slides in.
    const Vec2 rest = m_tableNode->getPosition(), aside{fromRight ? m_tableSize.width : -m_tableSize.width, 0};
    m_snapshot->run(sequence(moveTo(0.3f, rest - aside), removeSelf()));
    m_tableNode->setPosition(rest + aside);
    m_tableNode->run(moveTo(0.3f, rest));
    // The mask stays a little longer than the 0.3 second slide.
    QHUtilities::showTransparentMask(0.4f);
}
