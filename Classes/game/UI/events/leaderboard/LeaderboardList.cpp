// The list of places, the pinned row, and the plate on which the player's row travels.
#include "game/UI/events/leaderboard/LeaderboardDialog.h"

namespace {

constexpr float kRowHeight = LeaderboardDialog::kRowSize.height, kViewHeight = LeaderboardDialog::kTableSize.height;
constexpr int kPlateZ = 255;

}  // namespace

// Can run again to rebuild the list. Dropping the old container takes its table, clip window and
// any plate with it. The pinned bar and both shades must already exist, because the calls below
// read them unchecked. Scrolling comes last, since it needs the finished table.
void LeaderboardDialog::loadScrollView() {
    if (m_tableContainer) m_tableContainer->removeFromParent();
    m_tableContainer = m_contentNode->add(
        Node::create(), {.at = m_listFrame->getPosition() - Vec2{0, kRowHeight}, .anchor = anchor::kTop});
    m_tableContainer->setContentSize(kTableSize);
    createTableView();
    scrollToRow(m_initialRow, false);
}

void LeaderboardDialog::createTableView() {
    const auto fillRow = [this](TableView& table, int index) {
        auto* row = table.dequeueCell<LeaderboardRow>();
        if (!row) row = createRow(index);
        // Cells are reused, so a recycled row is refilled completely here. While `m_isRankMoving`
        // is set, the player's own row comes back empty even if it scrolls out and in again, so it
        // is not seen twice beside the plate.
        row->SetData(index, m_rankList[index], m_isRankMoving);
        return row;
    };
    const TableView::Source source{
        .rowCount = [this] { return rowCount(); },
        .rowSize = [](int) { return kRowSize; },
        .cellAt = fillRow,
        .rowTouched = [this](TableCell& cell) { didTouchRow(static_cast<LeaderboardRow&>(cell)); }};
    m_listWindow = ShapeNode::create();
    auto* window = m_tableContainer->add(ClippingNode::create(m_listWindow), {.z = 1});
    m_tableView = window->add(TableView::create(kTableSize, source));
    m_tableView->onScroll([this] { didScroll(); });
    fitListWindow();
}

// While the player's row is pinned, the list ends where the pinned picture begins: no row shows through its light or
// peeks out above it.
void LeaderboardDialog::fitListWindow() {
    Rect window{{}, kTableSize};
    if (m_selfRowBar->isVisible()) {
        // Turns the bar's height into the container's coordinates, which works while both have the
        // same parent. With the bar 100 points above the container's foot, the window becomes 625
        // high and starts at 100. The clamp keeps a bar outside the view from giving a negative or
        // oversized window.
        const float pinTop = m_selfRowBar->getPositionY() - m_tableContainer->boundingBox().y;
        window = Rect(0, std::clamp(pinTop, 0.0f, window.height), window.width,
                      window.height - std::clamp(pinTop, 0.0f, window.height));
    }
    m_listWindow->clear();
    m_listWindow->fillRect(window);
}

Vec2 LeaderboardDialog::getCellPos(int row) const {
    const float top = kViewHeight - static_cast<float>(rowCount()) * kRowHeight;
    const auto rowsAbove = static_cast<float>(std::max(0, std::min(row, rowCount() - 1)));
    // With 20 rows `top` is 725 - 2900 = -2175, and row 10 gives -2175 + 8.4 * 145 = -957. Row 0
    // is held at -2175 and row 19 at 0. The outer max wins for a list shorter than the view: 3
    // rows give 290, which keeps them at the top edge.
    return {0, std::max(top, std::min(0.0f, top + (rowsAbove - 1.6f) * kRowHeight))};
}

void LeaderboardDialog::scrollToRow(int row, bool animated) {
    if (animated) return m_tableView->scrollTo(getCellPos(row), 0.15f);
    m_tableView->setOffset(getCellPos(row));
    // A jump updates the pin and the shades before it returns; the animated way leaves that to the
    // scroll callback.
    didScroll();
}

void LeaderboardDialog::didScroll() {
    const float offset = m_tableView->getOffset().y, scrolled = offset - m_tableView->minOffset().y;
    // Distance from the view's top edge to the player's row. For place 8 it is 1015 - `scrolled`,
    // so the row is fully in view from 435 on, where 580 + 145 just meets the view's 725.
    const float belowTop = static_cast<float>(m_selfOrder - 1) * kRowHeight - scrolled;
    const bool inView = m_selfOrder > 0 && belowTop >= -m_look.pinSlack && belowTop + kRowHeight <= kViewHeight;
    // Acts on a change alone, so the clip window is not redrawn on each scroll step. The flag
    // starts as false: a first call that finds the row out of view leaves the bar as it was set
    // before.
    if (std::exchange(m_isSelfRowInView, inView) != inView) pinOwnRow(!inView && !m_afterGame);
    m_bottomShade->setVisible(offset < 0);
    m_topShade->setVisible(scrolled > m_look.shadeSlack);
}

void LeaderboardDialog::pinOwnRow(bool pinned) {
    m_selfRowBar->setVisible(pinned);
    // The bar may be switched before the list is built, when there is no window to fit yet.
    if (m_listWindow) fitListWindow();
}

LeaderboardRow* LeaderboardDialog::rowOf(int place) const {
    return m_tableView ? static_cast<LeaderboardRow*>(m_tableView->cellAt(place - 1)) : nullptr;
}

void LeaderboardDialog::showRowOf(int place, bool visible) {
    if (auto* row = rowOf(place)) row->setCellVisible(visible);
}

LeaderboardRow* LeaderboardDialog::mountRow(Sprite* bar, const Contestant& entry) const {
    auto* row = bar->add(createRow(LeaderboardRow::kLoose), {.at = Vec2{0, m_look.rowY}});
    row->SetData(LeaderboardRow::kLoose, entry, false);
    // `bar` already supplies the picture, so the row's own is made transparent.
    row->background()->setOpacity(0);
    return row;
}

void LeaderboardDialog::setListLocked(bool locked) {
    m_tableView->setTouchEnabled(!locked);
    m_backButton->setEnabled(!locked);
}

// Does not set `m_isRankMoving`, though `finishRankChangeAnim` clears it; the caller sets it if
// refilled rows are to stay hidden too. The plate hangs on the container, not in the table, so
// scrolling does not carry it along.
void LeaderboardDialog::raisePlate(const Contestant& entry, Vec2 at, int to) {
    setListLocked(true);
    showRowOf(to, false);
    m_moveRow = m_tableContainer->add(Sprite::create(m_look.ownBar), {.at = at, .z = kPlateZ, .name = "moveRow"});
    m_moveRowCell = mountRow(m_moveRow, entry);
}

Vec2 LeaderboardDialog::getAccurateMoveCellTargetPos(int place) const {
    const LeaderboardRow* row = rowOf(place);
    if (!row) return m_moveRow->getPosition();
    const auto centreOf = [this](const LeaderboardRow* of) {
        return m_tableContainer->toLocal(of->background()->worldPosition());
    };
    // Shifts the plate by the gap between the two bars' centres, since the row sits off the
    // plate's own centre. If the plate is at 300, its row at 310 and the target at 500, the result
    // is 490. The plate must still be up.
    return m_moveRow->getPosition() + centreOf(row) - centreOf(m_moveRowCell);
}

void LeaderboardDialog::finishRankChangeAnim(int place) {
    // A row that is out of sight is skipped here; clearing the flag below lets it show when the
    // table next fills it.
    showRowOf(place, true);
    m_isRankMoving = false;
    setListLocked(false);
    if (m_moveRow) m_moveRow->removeFromParent();
}
