/*
 * Keeps cells only for the rows that cross the visible stretch of a scroll view. reloadData adds
 * the row sizes up into edges, from which row rectangles, tap hits and the visible range are all
 * worked out. didScroll then moves cells between the map of shown rows and a short stock of
 * spares: retireRow puts a cell into the stock, and the source's cellAt callback can take it out
 * again through dequeueCell.
 */
#include "engine/widgets/TableView.h"

namespace engine {

TableView* TableView::create(Size view, Source source, Direction direction, Fill fill) {
    return make<TableView>(view, std::move(source), direction, fill);
}

bool TableView::init(Size view, Source source, Direction direction, Fill fill) {
    ScrollView::init(view, direction);
    m_source = std::move(source);
    m_fill = fill;
    reloadData();
    if (fill == Fill::BottomUp) setOffset(maxOffset());
    return true;
}

void TableView::reloadData() {
    while (!m_shown.empty()) retireRow(m_shown.begin()->first);
    // Edge i is where row i starts and edge i + 1 where it ends, so there is one edge more than
    // rows: sizes 40 and 60 give 0, 40, 100.
    m_rowEdges = {0};
    for (int row = 0, count = m_source.rowCount(); row < count; ++row) {
        const Size size = m_source.rowSize(row);
        m_rowEdges.push_back(m_rowEdges.back() + (isVertical() ? size.height : size.width));
    }
    setInnerSize(isVertical() ? Size{width(), m_rowEdges.back()} : Size{m_rowEdges.back(), height()});
}

void TableView::refreshRow(int row) {
    if (!m_shown.contains(row)) return;
    retireRow(row);
    showRow(row);
}

TableCell* TableView::cellAt(int row) const {
    const auto found = m_shown.find(row);
    return found == m_shown.end() ? nullptr : found->second.get();
}

Rect TableView::rowRect(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    const float from = m_rowEdges[row], to = m_rowEdges[row + 1];
    if (!isVertical()) return {from, 0, to - from, height()};
    // TopDown mirrors the rows, since y grows upwards: with edges 0, 40, 100, row 0 sits at y =
    // 100 - 40 = 60, while BottomUp puts it at 0.
    return {0, m_fill == Fill::TopDown ? m_rowEdges.back() - to : from, width(), to - from};
}

float TableView::distanceAlong(Vec2 containerPoint) const {
    if (!isVertical()) return containerPoint.x;
    return m_fill == Fill::TopDown ? m_rowEdges.back() - containerPoint.y : containerPoint.y;
}

void TableView::didScroll() {
    // With TopDown the lower corner is the farther one along the rows, so the two distances are
    // put in order first.
    const auto [from, to] = std::minmax({distanceAlong(-getOffset()), distanceAlong(topRight() - getOffset())});
    // With edges 0, 40, 80, 120 and a view from 40 to 100, first is 1 and end is 3. A row that
    // only touches the view's border, such as row 0 here, stays out.
    const int first =
        std::max(0, static_cast<int>(std::ranges::upper_bound(m_rowEdges, from) - m_rowEdges.begin()) - 1);
    const int end =
        std::min(rowCount(), static_cast<int>(std::ranges::lower_bound(m_rowEdges, to) - m_rowEdges.begin()));
    // A drag may be coming through a button of a cell that is out of sight by now, and would end with that cell.
    if (!isDragging()) {
        while (!m_shown.empty() && m_shown.begin()->first < first) retireRow(m_shown.begin()->first);
        while (!m_shown.empty() && m_shown.rbegin()->first >= end) retireRow(m_shown.rbegin()->first);
    }
    for (int row = first; row < end; ++row)
        if (!m_shown.contains(row)) showRow(row);
}

void TableView::didTap(const Touch& touch) {
    if (!m_source.rowTouched) return;
    const Vec2 point = getContainer()->toLocal(touch.location);
    // The loop must end with the callback, which may refresh or reload the table and so change the
    // map being walked.
    for (const auto& [row, cell] : m_shown)
        if (rowRect(row).contains(point)) return m_source.rowTouched(*cell);
}

TableCell* TableView::takeSpareCell(int reuseId) {
    // The newest first, so that a refreshed row gets its own cell back.
    for (auto spare = m_spare.rbegin(); spare != m_spare.rend(); ++spare) {
        TableCell* cell = *spare;
        if (cell->getReuseId() != reuseId) continue;
        // Erasing the entry drops the stock's reference, so the cell has to be kept alive until
        // someone adds it to a parent.
        cell->keepForFrame();
        m_spare.erase(std::next(spare).base());
        return cell;
    }
    return nullptr;
}

void TableView::showRow(int row) {
    TableCell* cell = m_source.cellAt(*this, row);
    // The row stays out of the map, so the next didScroll asks the source for it again.
    if (!cell) return;
    cell->m_row = row;
    m_shown[row] = getContainer()->add(cell, {.at = rowRect(row).origin(), .anchor = anchor::kBottomLeft});
}

void TableView::retireRow(int row) {
    // The row must be in the map, or there is nothing to extract. The local reference keeps the
    // cell alive between leaving its parent and joining the spares.
    const Ref<TableCell> cell = m_shown.extract(row).mapped();
    cell->m_row = -1;
    cell->removeFromParent(Cleanup::No);
    // A source that never dequeues must not pile cells up.
    constexpr std::size_t kMostSpares = 32;
    if (m_spare.size() >= kMostSpares) m_spare.erase(m_spare.begin());
    m_spare.push_back(cell);
}

}  // namespace engine
