// Two scrolling grids whose cells come from a delegate. A drag switches the buttons in them off.
#pragma once

#include "Prelude.h"

class GridView : public ScrollView {
public:
    // Both close the view with a click.
    void removeScrollView();
    void buyAllProduct() { removeScrollView(); }
    // Fades the view out, and then removes the layer that holds it.
    virtual void removePopScrollView();
    virtual void removeCallFunc();
    // A button that was disabled when it came into the grid stays so.
    void setAllButtonEnabled(bool enabled);

    bool onTouchBegan(const Touch& touch) override;

protected:
    struct Shape {
        int cells = 0, columns = 1;
        Size cell;

        int rows() const { return (cells + columns - 1) / columns; }
    };

    // Empties the view. A shape without columns or height has no cells.
    void reshape(Shape shape, int extraRows);
    void registerButton(Node* node);
    void didScroll() override;
    virtual void willClose() {}

    Shape m_shape;
    std::vector<std::pair<Ref<Control>, bool>> m_buttons;

private:
    float m_pressOffset = 0;
};

class QHScrollViewDelegate {
public:
    virtual ~QHScrollViewDelegate() = default;
    virtual int itemCount() = 0;
    virtual int columnCount() = 0;
    virtual Size cellSize() = 0;
    virtual MenuItem* itemAt(int index) = 0;
    virtual void close() = 0;
};

// A pop-up of products under a header with a cancel button.
class QHScrollView : public GridView {
public:
    static QHScrollView* createWithSize(Size view) { return make<QHScrollView>(view); }
    // Answers the layer that holds it.
    static Layer* showPopupScrollViewWithDelegate(QHScrollViewDelegate* delegate);

    void setDelegate(QHScrollViewDelegate* delegate) { m_delegate = delegate; }
    void reloadData();
    void removePopScrollView() override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addHeader();
    void willClose() override;

    QHScrollViewDelegate* m_delegate = nullptr;
};

class UI_ScrollView;

class UI_ScrollViewDelegate {
public:
    virtual ~UI_ScrollViewDelegate() = default;
    virtual int cellCount(UI_ScrollView* view) = 0;
    virtual int columnCount(UI_ScrollView* view) = 0;
    virtual Size cellSize(UI_ScrollView* view) = 0;
    virtual Node* cellAt(UI_ScrollView* view, int index) = 0;
    // Taken from the view's width before that is shared among the columns.
    virtual float sideAllowance(UI_ScrollView* view) { return 0; }
};

class UI_ScrollView : public GridView {
public:
    struct Loading {
        // Otherwise each cell's button is its child tagged ten above the cell.
        bool cellsAreButtons = true;
        bool bottomUp = false;
    };

    static UI_ScrollView* createWithSize(Size view) { return make<UI_ScrollView>(view); }
    // Answers the layer that holds it.
    static Layer* showPopupScrollViewWithDelegate(UI_ScrollViewDelegate* delegate);
    // `place` is in world space. Without a parent it goes on the running scene.
    static UI_ScrollView* showShopScrollViewWithDelegate(UI_ScrollViewDelegate* delegate, Rect place, Node* parent,
                                                         Loading loading);

    void setDelegate(UI_ScrollViewDelegate* delegate) { m_delegate = delegate; }
    void reloadData(Loading loading);
    // Rows count from 1.
    void ScrollToRow(int row);
    void onTouchEnded(const Touch& touch) override;
    void setTouabledWithDelay() { setAllButtonEnabled(true); }

private:
    UI_ScrollViewDelegate* m_delegate = nullptr;
};
