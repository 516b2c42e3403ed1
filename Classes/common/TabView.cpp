/*
 * Builds a tab bar and a row of pages from a data source and slides between pages in two ways:
 * chooseTab moves the whole row, chooseTabNewEffect just the old and the new page. While a slide
 * runs, m_slidingTo holds the target and m_currentIndex still the old page; _movePageEnd closes
 * both kinds by calling the page hooks and then making the target current.
 */
#include "common/TabView.h"

#include "common/QHUtils.h"

Action CustomPageNode::getCustomMoveAction(Vec2 position) {
    const auto fadeContentIn = [](Node& page) {
        for (const auto& node : QHUtils::GetAllChildren(&page, false)) {
            // Nodes hidden at this moment are left out, or the fade would reveal them.
            if (node->getOpacity() == 0) continue;
            node->setOpacity(0);
            node->run(fadeIn(0.33f));
        }
    };
    const auto swell = sequence(scaleTo(0, 0.8f), scaleTo(0.165f, 1.02f), scaleTo(0.165f, 0.99f), scaleTo(0.165f, 1));
    return sequence(moveTo(0, position), spawn(swell, callWithNode(fadeContentIn)));
}

bool TabView::init(TabViewDataSource* source, int index, float pageWidth, float y) {
    m_dataSource = source;
    _initTabNode();
    _initPageNode(index, pageWidth, y);
    return true;
}

void TabView::_initTabNode() {
    m_tabNode = add(m_dataSource->createTabNode(this), {.at = Vec2{}, .z = 2, .anchor = anchor::kBottomLeft});
}

void TabView::_initPageNode(int index, float pageWidth, float y) {
    const int count = m_dataSource->numberOfPageInTabView(this);
    const Size size = m_dataSource->pageSizeForTab(this);
    m_pageWidth = pageWidth;
    m_currentIndex = index;
    m_pages.clear();
    for (int i = 0; i < count; ++i) {
        PageNode* page = m_dataSource->createPageNode(this, i, size);
        page->setContentSize(size);
        page->setAnchor(pageAnchor());
        // Converts y, the bottom edge, to the height of the anchor: a centred page 800 high at y 0
        // stands at 400.
        page->setPosition(pageX(i, index), y + size.height * pageAnchor().y);
        if (i == index) page->onPageEnter();
        m_pages.emplace_back(add(page));
    }
}

float TabView::pageX(int page, int chosen) {
    constexpr double kPitch = 1.1;
    const float origin = m_dataSource->pageSizeForTab(this).width * pageAnchor().x;
    // Pages stand 1.1 widths apart: with a width of 1000, page 2 lies 1100 right of the origin
    // when page 1 is chosen.
    return origin + static_cast<float>(m_pageWidth * (page - chosen) * kPitch);
}

void TabView::chooseTab(int index, float seconds) {
    if (index < 0 || index >= std::ssize(m_pages)) return;
    m_slidingTo = index;
    for (int i = 0; i < std::ssize(m_pages); ++i) {
        PageNode* page = m_pages[i];
        const Action arrive = i == index ? call([this, index] { _movePageEnd(index); }) : nullptr;
        // Also drops the closing call of a slide still running: if a slide from 0 to 1 is cut
        // short by a choice of 2, page 1 hears nothing and page 0 gets its exit when 2 arrives.
        page->stopAllActions();
        page->run(sequence(moveTo(seconds, {pageX(i, index), page->getPositionY()}), arrive).tagged(kSlideTag));
    }
}

void TabView::_movePageEnd(int index) {
    m_slidingTo.reset();
    for (int i = 0; i < std::ssize(m_pages); ++i) {
        if (i == index) m_pages[i]->onPageEnter();
        if (i == m_currentIndex) m_pages[i]->onPageExit();
    }
    m_currentIndex = index;
}

CustomPageNode* CustomTabView::getPageNodeByIndex(int index) const {
    return index >= 0 && index < std::ssize(m_pages) ? dynamic_cast<CustomPageNode*>(m_pages[index].get()) : nullptr;
}

void CustomTabView::finishSlide() {
    if (!m_slidingTo) return;
    for (int i = 0; i < std::ssize(m_pages); ++i) {
        // The closing call of the slide goes with it, hence the one made by hand below.
        m_pages[i]->stopAction(kSlideTag);
        m_pages[i]->setPositionX(pageX(i, *m_slidingTo));
    }
    _movePageEnd(*m_slidingTo);
}

void CustomTabView::chooseTabNewEffect(int index, float seconds) {
    // Comes first, as it may change m_currentIndex, which the next line reads.
    finishSlide();
    CustomPageNode* leaving = getPageNodeByIndex(m_currentIndex);
    CustomPageNode* coming = getPageNodeByIndex(index);
    if (!leaving || !coming || leaving == coming) return;

    m_slidingTo = index;
    leaving->beforePageExit();
    coming->beforePageEnter();
    for (int i = 0; i < std::ssize(m_pages); ++i) {
        if (i != m_currentIndex) m_pages[i]->setPositionX(pageX(i, index));
    }

    const auto slide = [&](Node* page, int toSlot, Callback then) {
        const auto move = easeOut(moveTo(seconds, {pageX(toSlot, 0), page->getPositionY()}), 1.5f);
        page->run(sequence(move, call(std::move(then))).tagged(kSlideTag));
    };
    const int side = index > m_currentIndex ? 1 : -1;
    // The new page starts one slot away, whatever the distance: from 0 to 3 at width 1000 it
    // travels 1100, not 3300.
    coming->setPositionX(pageX(side, 0));
    slide(leaving, -side, [leaving] { leaving->onPageExit(); });
    slide(coming, 0, [this, index] { _movePageEnd(index); });
}
