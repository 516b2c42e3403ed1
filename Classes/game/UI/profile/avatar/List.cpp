/*
 * Runs the two tabs and the list beneath them. Opening the dialog and switching tabs both go
 * through loadScrollView, which rebuilds the list, because row size, count and cell class depend
 * on m_tab. A tapped item arrives at choose, which equips it or shows its condition, and
 * refreshState then redraws just the rows whose marks may have changed. Each kind keeps its
 * focused and equipped item in its own shelf, so they outlast a tab switch.
 */
#include "game/UI/profile/TableCells.h"
#include "game/UI/profile/UI_HeadSculptureDialog.h"

using namespace profile_ui;

namespace {

constexpr int kSigns = 17, kFrames = 5;
constexpr float kListHeight = 340;

}  // namespace

void UI_HeadSculptureDialog::initInfoData() {
    const bool signs = m_tab == HeadKind::Sign;
    m_count = signs ? kSigns : kFrames;
    // Rounds up so that a partly filled last row counts: at four to a row, 17 signs give 20 / 4 =
    // 5 rows and 5 frames give 8 / 4 = 2.
    m_rowCount = (m_count + HeadItem::kPerRow - 1) / HeadItem::kPerRow;
    m_cellSize = {652, signs ? 150.0f : 160.0f};
    // Showing a tab clears its notice. This has to happen before refreshTabs, which reads the flag
    // to decide on the frame tab's red dot.
    player().setHeadTipsData(static_cast<int>(m_tab), false);
}

void UI_HeadSculptureDialog::initMenue() {
    const auto addTab = [this](HeadKind kind, const char* key, float x, Vec2 anchor, Callback tapped) {
        auto* tab = MenuItem::create("UI/head/biaoqian1.png", "UI/head/biaoqian1.png", std::move(tapped));
        m_inner->add(tab, {.at = m_inner->point(0.5f, 0.58f) + Vec2{x, 0}, .z = 7, .anchor = anchor});
        // Outside this test group the tabs are hidden but still created, since refreshTabs works
        // on both.
        tab->setVisible(QHUtilities::IsABTestV15_C());
        shelf(kind).tab = tab;
        shelf(kind).tabLabel =
            tab->add(UIResMgr::creatLabel(key, 30, title_color_1, tab->width() * 0.85f), {.at = tab->centre(), .z = 6});
        return tab;
    };
    addTab(HeadKind::Sign, "badge_chenlie", -10, anchor::kBottomRight, [this] { toSignMenuItem(); });
    auto* frames = addTab(HeadKind::Frame, "avatar_frame", 10, anchor::kBottomLeft, [this] { toFrameMenuItem(); });
    m_frameDot = frames->add(Sprite::create(kRedDot), {.at = frames->point(0.9f, 0.9f) + Vec2{13, -5}, .z = 6});
    loadScrollView();
    refreshTabs();
}

void UI_HeadSculptureDialog::switchTab(HeadKind kind) {
    // The exchange stores the new tab and returns the old one, so m_tab is already right when the
    // list is rebuilt, and choosing the current tab does nothing.
    if (std::exchange(m_tab, kind) == kind) return;
    playButtonSound();
    loadScrollView();
    refreshTabs();
}

void UI_HeadSculptureDialog::refreshTabs() {
    for (const Shelf& one : m_shelves) {
        const bool current = &one == &shelf(m_tab);
        one.tab->setEnabled(!current);
        one.tab->setNormal(Sprite::create(current ? "UI/head/biaoqian.png" : "UI/head/biaoqian1.png"));
        one.tabLabel->setTextColor(current ? Color{255, 238, 195, 255} : title_color_1);
    }
    m_frameDot->setVisible(player().getHeadTipsData(static_cast<int>(HeadKind::Frame)));
}

void UI_HeadSculptureDialog::loadScrollView() {
    initInfoData();
    // The old table goes with its background. A condition bar is dropped too, as it belongs to an
    // item of the list being replaced.
    if (m_scrollGround) m_scrollGround->removeFromParent();
    hideConditionUI();
    m_scrollGround = m_inner->add(
        Sprite::create("UI/head/scrollBg.png"),
        {.at = m_inner->point(0.5f, QHUtilities::IsABTestV15_C() ? 0.59f : 0.66f), .anchor = anchor::kTop});
    createTableView();
    scrollToEquipped();
}

void UI_HeadSculptureDialog::createTableView() {
    const auto cellAt = [this](TableView& table, int row) {
        // Spare cells come from a table that serves one tab only, so a reused cell has the class
        // this tab needs.
        HeadCell* cell = m_tab == HeadKind::Sign ? static_cast<HeadCell*>(spareOrNewCell<UI_HeadSignCell>(table, 0))
                                                 : spareOrNewCell<UI_HeadFrameCell>(table, 0);
        cell->setData(row, m_count, shelf(m_tab).focused);
        return cell;
    };
    m_table = m_scrollGround->add(TableView::create(
        {m_scrollGround->width(), kListHeight},
        {.rowCount = [this] { return m_rowCount; }, .rowSize = [this](int) { return m_cellSize; }, .cellAt = cellAt}));
}

void UI_HeadSculptureDialog::scrollToEquipped() {
    const bool signs = m_tab == HeadKind::Sign;
    const int row = shelf(m_tab).equipped.row();
    if (row < (signs ? 1 : 2)) return;
    const float rowsInView = kListHeight / m_cellSize.height;
    // Example for signs with 5 rows of 150: rowsInView is about 2.27 and top is 340 - 870 = -530.
    // Row 3 gives target 5 and offset -530 + 410 = -120. Row 4 would give 30 and is held at 0, the
    // other limit being top.
    const int target = m_rowCount > rowsInView ? row + (signs ? 2 : 1) : 1;
    const float top = kListHeight - (m_cellSize.height * m_rowCount + 120);
    m_table->setOffset({0, std::min(0.0f, std::max(top, top + (target - rowsInView) * m_cellSize.height))});
}

void UI_HeadSculptureDialog::updateCellAtIndex(int row) {
    // A row without a cell at the moment is skipped; it gets current data through cellAt when the
    // table asks for it.
    if (auto* cell = m_table->cellAt(row)) static_cast<HeadCell*>(cell)->setData(row, m_count, shelf(m_tab).focused);
}

void UI_HeadSculptureDialog::choose(const HeadItem& item) {
    if (item.isLocked()) {
        showConditionUI(item);
    } else {
        hideConditionUI();
        // Must come before refreshState, which reads the equipped item back from the player. A
        // locked item only takes the focus.
        item.equip();
    }
    refreshState(item);
}

void UI_HeadSculptureDialog::refreshState(const HeadItem& focused) {
    Shelf& changed = shelf(focused.kind);
    // Collected before the shelf is overwritten, because the rows that lose the tick or the
    // highlight need redrawing as well. The same row may occur twice, which merely repeats the
    // work.
    const std::array rows{changed.equipped.row(), changed.focused.row(), focused.row()};
    changed.focused = focused;
    changed.equipped = HeadItem::equipped(focused.kind);
    changed.onCard->setPicture(changed.equipped.picture());
    for (const int row : rows) updateCellAtIndex(row);
}
