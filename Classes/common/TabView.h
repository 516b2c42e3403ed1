// Pages side by side in a row, one of them on screen, under a tab bar.
#pragma once

#include "Prelude.h"

class TabView;

class PageNode : public Node {
public:
    // Choosing the visible page again sends it enter, then exit; an eased slide sends the old page exit twice.
    virtual void onPageEnter() {}
    virtual void onPageExit() {}
};

class CustomPageNode : public PageNode {
public:
    // Called as an eased slide starts.
    virtual void beforePageEnter() {}
    virtual void beforePageExit() {}
    // An entrance: the page jumps to `position`, swells into place, and what is on it fades in.
    virtual Action getCustomMoveAction(Vec2 position);
};

// The bar of tabs under the pages, as the data source makes it.
class TabNode : public Node {
public:
    static TabNode* create() { return make<TabNode>(); }
};

class TabViewDataSource {
public:
    virtual ~TabViewDataSource() = default;
    virtual int numberOfPageInTabView(TabView* view) = 0;
    virtual TabNode* createTabNode(TabView* view) = 0;
    virtual PageNode* createPageNode(TabView* view, int index, Size pageSize) = 0;
    virtual Size pageSizeForTab(TabView*) { return {}; }
};

class TabViewDelegate {};

// Pages stand by their bottom-left corner at height `y`.
class TabView : public Layer {
public:
    static TabView* create(TabViewDataSource* source, int index, float pageWidth, float y = 0) {
        return make<TabView>(source, index, pageWidth, y);
    }
    bool init(TabViewDataSource* source, int index, float pageWidth, float y);

    // Slides the whole row.
    void chooseTab(int index, float seconds);
    // The old page, until a slide has ended.
    int getCurrentIndex() const { return m_currentIndex; }
    TabNode* getTabNode() const { return m_tabNode; }

protected:
    static constexpr int kSlideTag = 124;

    // The anchor by which pages stand in the row.
    virtual Vec2 pageAnchor() const { return anchor::kBottomLeft; }
    float pageX(int page, int chosen);
    void _movePageEnd(int index);

    std::vector<Ref<PageNode>> m_pages;
    int m_currentIndex = 0;
    // Where the running slide leads.
    std::optional<int> m_slidingTo;

private:
    void _initTabNode();
    void _initPageNode(int index, float pageWidth, float y);

    TabViewDataSource* m_dataSource = nullptr;
    TabNode* m_tabNode = nullptr;
    float m_pageWidth = 0;
};

// Pages are CustomPageNodes and stand by their centre.
class CustomTabView : public TabView {
public:
    static CustomTabView* create(TabViewDataSource* source, int index, float pageWidth) {
        return make<CustomTabView>(source, index, pageWidth, 0.0f);
    }

    // Eases the old page out and the new one in, however far apart they are. A running slide is finished first.
    void chooseTabNewEffect(int index, float seconds);
    // Null outside the row.
    CustomPageNode* getPageNodeByIndex(int index) const;

protected:
    Vec2 pageAnchor() const override { return anchor::kCentre; }

private:
    void finishSlide();
};
