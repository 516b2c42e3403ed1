/*
 * Checks how CustomTabView moves its row of pages and tells them about entering and leaving. The
 * fixture is itself the data source, and its pages append "+index" or "-index" to one shared
 * string, so the order of calls can be read off it.
 */
#include "common/TabView.h"

#include "support/StageTest.h"

namespace {

class Tabs : public StageTest, TabViewDataSource {
protected:
    struct Page : CustomPageNode {
        void onPageEnter() override { *events += "+" + getName(); }
        void onPageExit() override { *events += "-" + getName(); }
        std::string* events = nullptr;
    };

    int numberOfPageInTabView(TabView*) override { return 3; }
    TabNode* createTabNode(TabView*) override { return TabNode::create(); }
    Size pageSizeForTab(TabView*) override { return {720, 1280}; }
    PageNode* createPageNode(TabView*, int index, Size) override {
        auto* page = make<Page>();
        page->setName(std::to_string(index));
        page->events = &events;
        return page;
    }

    float x(int page) const { return view->getPageNodeByIndex(page)->getPositionX(); }

    // Declared before view, so that it exists before the view can ask for pages that write to it.
    std::string events;
    CustomTabView* view = stage()->add(CustomTabView::create(this, 1, 720));
};

TEST_F(Tabs, TheRowSlidesAndPagesHearOfItInIndexOrder) {
    // The chosen page sits at 360, the middle of the 720 width, with neighbours 792 away on either
    // side.
    EXPECT_EQ(std::tuple(x(0), x(1), x(2)), std::tuple(-432, 360, 1152));
    EXPECT_EQ(view->getPageNodeByIndex(3), nullptr);

    for (const int page : {2, 0, 0}) {
        view->chooseTab(page, 0.25f);
        wait(0.3f);
        events += " ";
    }
    // The leading "+1" is the opening page. Choosing page 0 again still makes it enter and leave.
    EXPECT_EQ(events, "+1-1+2 +0-2 +0-0 ");
    EXPECT_EQ(std::tuple(x(0), x(1), x(2)), std::tuple(360, 1152, 1944));
}

TEST_F(Tabs, AnEasedSlideTellsTheOldPageTwice) {
    view->chooseTabNewEffect(1, 0.3f);
    view->chooseTabNewEffect(2, 0.3f);
    wait(0.4f);
    EXPECT_EQ(events, "+1-1-1+2");
}

TEST_F(Tabs, AQuickSecondChoiceStillEndsOnItsPage) {
    for (const auto& [first, second] : {std::pair{2, 1}, {0, 2}}) {
        view->chooseTabNewEffect(first, 0.3f);
        // The second choice comes 0.2 s into a 0.3 s slide. No other page may end up partly in
        // view.
        wait(0.2f);
        view->chooseTabNewEffect(second, 0.3f);
        wait(0.4f);
        EXPECT_EQ(view->getCurrentIndex(), second);
        for (int page = 0; page < 3; ++page) {
            EXPECT_TRUE(page == second ? x(page) == 360 : std::abs(x(page) - 360) >= 720) << page;
        }
    }
}

}  // namespace
