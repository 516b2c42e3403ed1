// A scroll view over rows, with cells only for those in sight.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// Placed by its bottom-left corner. A cell that comes back for another row keeps its children and state.
class TableCell : public Node {
public:
    static TableCell* create() { return make<TableCell>(); }
    /// -1 while the cell shows no row.
    int getRow() const { return m_row; }
    int getReuseId() const { return m_reuseId; }
    void setReuseId(int id) { m_reuseId = id; }

private:
    friend class TableView;
    int m_row = -1, m_reuseId = 0;
};

class TableView : public ScrollView {
public:
    struct Source {
        std::function<int()> rowCount;
        std::function<Size(int row)> rowSize;
        /// Fills a cell from `dequeueCell`, or a new one. May be called before `create` returns.
        std::function<TableCell*(TableView& table, int row)> cellAt;
        /// A tap on a row, never the end of a drag. Optional.
        std::function<void(TableCell& cell)> rowTouched;
    };
    enum class Fill { TopDown, BottomUp };

    /// Loaded, and showing its first row.
    static TableView* create(Size view, Source source, Direction direction = Direction::Vertical,
                             Fill fill = Fill::TopDown);
    bool init(Size view, Source source, Direction direction = Direction::Vertical, Fill fill = Fill::TopDown);

    /// Asks the source for everything again, and keeps the place in the list where it can.
    void reloadData();
    void refreshRow(int row);
    /// Null for a row out of sight.
    TableCell* cellAt(int row) const;
    template <class T = TableCell>
    T* dequeueCell(int reuseId = 0) {
        return dynamic_cast<T*>(takeSpareCell(reuseId));
    }
    int rowCount() const { return static_cast<int>(m_rowEdges.size()) - 1; }
    /// In the container's space.
    Rect rowRect(int row) const;

protected:
    void didScroll() override;
    void didTap(const Touch& touch) override;

private:
    bool isVertical() const { return getDirection() != Direction::Horizontal; }
    float distanceAlong(Vec2 containerPoint) const;
    TableCell* takeSpareCell(int reuseId);
    void showRow(int row);
    void retireRow(int row);

    Source m_source;
    Fill m_fill = Fill::TopDown;
    std::vector<float> m_rowEdges{0};
    std::map<int, Ref<TableCell>> m_shown;
    std::vector<Ref<TableCell>> m_spare;
};

}  // namespace engine
