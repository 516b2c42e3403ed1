/*
 * Builds scrolling grids from delegates that supply the counts, the cell size and the cells. In
 * both grids reloadData() calls reshape(), which empties and resizes the content, then adds the
 * cells and registers their buttons. Dragging switches the registered buttons off, so that a
 * scroll does not also press one. Closing fades the grid out and then removes its parent, the
 * layer that the show functions put around it.
 */
#include "common/store/GridViews.h"

#include "common/QHPopLayer.h"
#include "data/GameConstants.h"
#include "platform/ZPAD.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kPopupZ = 10, kInnerButtonTag = 202;
constexpr float kFadeSeconds = 0.3f;

// As wide as the design and in the proportions of the screen: a design width of 640 on a 320 by
// 480 screen gives 640 by 960.
Size fullScreen() { return {kSizeDevice.width, kSizeDevice.width * winSize().height / winSize().width}; }

}  // namespace

void GridView::reshape(Shape shape, int extraRows) {
    // Later code takes remainders by the columns and divides by the cell height, so counts or
    // heights of zero or less fall back to the default shape.
    m_shape = shape.cells > 0 && shape.columns > 0 && shape.cell.height > 0 ? shape : Shape{};
    m_buttons.clear();
    getContainer()->removeAllChildren();
    setInnerSize({width(), m_shape.cell.height * (m_shape.rows() + extraRows)});
    // Scrolling is on once the cells and one more row are higher than the view: in a view of 450,
    // 4 rows of 100 scroll (500) and 3 do not (400).
    setTouchEnabled(m_shape.cell.height * (m_shape.rows() + 1) > height());
    jumpToTop();
}

void GridView::registerButton(Node* node) {
    // Null and nodes that are not controls are skipped. The state at this moment is remembered, so
    // a button that arrives disabled is never switched on by setAllButtonEnabled().
    if (auto* button = dynamic_cast<Control*>(node)) m_buttons.emplace_back(button, button->isEnabled());
}

void GridView::setAllButtonEnabled(bool enabled) {
    for (const auto& [button, wasEnabled] : m_buttons) button->setEnabled(enabled && wasEnabled);
}

bool GridView::onTouchBegan(const Touch& touch) {
    m_pressOffset = getOffset().y;
    return ScrollView::onTouchBegan(touch);
}

void GridView::didScroll() {
    // A finger that moves the content by 5 or less still counts as a tap.
    if (isDragging() && std::abs(getOffset().y - m_pressOffset) > 5) setAllButtonEnabled(false);
}

void GridView::removeScrollView() {
    QHUtilities::playEffect("sub_button.wav");
    willClose();
    removePopScrollView();
}

void GridView::removePopScrollView() {
    // Nothing can be pressed during the fade.
    setAllButtonEnabled(false);
    run(sequence(fadeOut(kFadeSeconds), call([this] { removeCallFunc(); })));
}

void GridView::removeCallFunc() {
    if (getParent()) getParent()->removeFromParent();
}

Layer* QHScrollView::showPopupScrollViewWithDelegate(QHScrollViewDelegate* delegate) {
    auto* layer = runningScene()->add(QHUI::QHPopLayer::createBlocker(), {.z = kPopupZ});
    layer->setColor(kBlack);
    layer->run(fadeTo(kFadeSeconds, 150));
    auto* view = layer->add(createWithSize(fullScreen()));
    // The delegate must be set before reloadData(), which does nothing without one.
    view->setDelegate(delegate);
    view->reloadData();
    // reloadData() adds the items at a tenth of their size. Only registered ones grow here, so
    // items need to be controls.
    for (const auto& [item, wasEnabled] : view->m_buttons) item->run(scaleTo(kFadeSeconds, 1));
    return layer;
}

void QHScrollView::reloadData() {
    if (!m_delegate) return;
    // The extra row makes room at the top for the header.
    reshape({m_delegate->itemCount(), m_delegate->columnCount(), m_delegate->cellSize()}, 1);
    addHeader();
    const auto [cells, columns, cell] = m_shape;
    for (int index = 0; index < cells; ++index) {
        // With 3 columns, 2 rows and cells of 100 by 100 the content is 300 high; index 4 gets its
        // top centre at (150, 100), and the first row starts at 200, just below the header's row.
        const Vec2 top = cell.point(index % columns + 0.5f, m_shape.rows() - index / columns);
        registerButton(
            getContainer()->add(m_delegate->itemAt(index), {.at = top, .anchor = anchor::kTop, .scale = 0.1f}));
    }
}

void QHScrollView::addHeader() {
    Node* content = getContainer();
    auto* bar = content->add(Sprite::create("ui_slt.png"));
    const Vec2 middle{kSizeDevice.width / 2, content->height() - bar->height() / 2};
    bar->setPosition(middle);
    // The lower bound of 1 avoids a division by zero for a bar without width.
    bar->setScale(kSizeDevice.width / std::max(1.0f, bar->width()));
    content->add(Sprite::create("ui_choose.png"), {.at = middle});
    auto* cancel = content->add(MenuItem::create("ui_cancel.png", "", [this] { removeScrollView(); }));
    cancel->setPosition(kSizeDevice.width - cancel->width(), middle.y);
}

void QHScrollView::willClose() {
    if (m_delegate) m_delegate->close();
}

void QHScrollView::removePopScrollView() {
    ZPAD::resumeBanner();
    for (const auto& [item, wasEnabled] : m_buttons) item->run(scaleTo(kFadeSeconds, 0.1f));
    GridView::removePopScrollView();
}

void QHScrollView::onTouchEnded(const Touch& touch) {
    GridView::onTouchEnded(touch);
    // Runs after every touch, whether or not it was a drag.
    setAllButtonEnabled(true);
}

Layer* UI_ScrollView::showPopupScrollViewWithDelegate(UI_ScrollViewDelegate* delegate) {
    auto* layer = runningScene()->add(Layer::create(), {.z = kPopupZ});
    auto* view = layer->add(createWithSize(fullScreen() - Size{0, 130}));
    view->setDelegate(delegate);
    view->reloadData({});
    return layer;
}

UI_ScrollView* UI_ScrollView::showShopScrollViewWithDelegate(UI_ScrollViewDelegate* delegate, Rect place, Node* parent,
                                                             Loading loading) {
    if (!parent) parent = runningScene();
    auto* layer = parent->add(ColorLayer::create(kTransparent, parent->getContentSize()), {.z = 3});
    // The place is given in world space and converted to the layer's own.
    auto* view = layer->add(createWithSize(place.size()), {.at = layer->toLocal(place.origin())});
    view->setDelegate(delegate);
    view->reloadData(loading);
    return view;
}

void UI_ScrollView::reloadData(Loading loading) {
    if (!m_delegate) return;
    reshape({m_delegate->cellCount(this), m_delegate->columnCount(this), m_delegate->cellSize(this)}, 0);
    const auto [cells, columns, size] = m_shape;
    const float across = std::floor(width());
    // The cells share the width left after the allowance, but are never closer than their own
    // width. At width 640, allowance 40 and 3 columns of 150, the step is 200 and the centres lie
    // at 120, 320 and 520.
    const float step = std::max(size.width, (across - m_delegate->sideAllowance(this)) / columns);
    for (int index = 0; index < cells; ++index) {
        // Row 0 is at the bottom of the content, so the usual order from the top has to be turned
        // round.
        const int row = loading.bottomUp ? index / columns : m_shape.rows() - 1 - index / columns;
        const Vec2 bottom{across / 2 + (index % columns - (columns - 1) / 2.0f) * step, size.height * row};
        Node* cell = getContainer()->add(m_delegate->cellAt(this, index), {.at = bottom, .anchor = anchor::kBottom});
        // Unless the cell is itself the button, the button is its child with a tag 10 higher: a
        // cell tagged 5 needs a button tagged 15.
        Node* button = !cell || loading.cellsAreButtons ? cell : cell->getChildByTag(cell->getTag() + 10);
        registerButton(button);
        if (button) registerButton(button->getChildByTag(kInnerButtonTag));
    }
}

void UI_ScrollView::ScrollToRow(int row) {
    if (m_shape.cells == 0) return;
    const float inSight = height() / m_shape.cell.height;
    // When everything fits, row 1 makes the next test return without scrolling.
    if (m_shape.rows() <= inSight) row = 1;
    if (std::round(inSight / 2) >= row) return;
    const bool nearEnd = m_shape.rows() - std::round(inSight) + 2 < row;
    // With 20 rows of 100 in a view of 500, rows 1 to 3 do not scroll, row 10 goes to 500 above
    // minOffset(), and rows from 18 on go to offset 0.
    const float offset = nearEnd ? 0 : (row - inSight) * m_shape.cell.height + minOffset().y;
    scrollTo(clampOffset({0, offset}), 0.3f);
}

void UI_ScrollView::onTouchEnded(const Touch& touch) {
    GridView::onTouchEnded(touch);
    // Put off by 0.3 seconds, whereas QHScrollView switches its buttons back on at once.
    timers().once("enable", 0.3f, [this] { setTouabledWithDelay(); });
}
