// The hall's page of records, monthly trophies and event rewards. Bodies are in statistics/.
#pragma once

#include "common/TabView.h"
#include "game/UI/profile/HistoryRows.h"
#include "game/UI/profile/UI_StatisticsTableViewCell.h"
#include "game/model/GameTypes.h"

// The selection is held in m_tab and m_subTab, and the rows to show are kept in three vectors, one
// for each tab. The init...Data methods fill these vectors, and the const table methods can only
// read them.
class UI_StatisticsNewDialog : public CustomPageNode {
public:
    // The values index m_tabs, and kTabCount gives its size, so it has to stay last.
    enum Tab { kStatisticsTab, kChallengeTab, kActivityTab, kTabCount };

    static inline UI_StatisticsNewDialog* instance = nullptr;

    // A sub-tab is a play model.
    static UI_StatisticsNewDialog* create(int tab, int subTab) { return make<UI_StatisticsNewDialog>(tab, subTab); }
    // The page can be reached through instance before init has run, when its node pointers are
    // still null. A second page takes the place of the first.
    UI_StatisticsNewDialog() { instance = this; }
    ~UI_StatisticsNewDialog() override;
    bool init(int tab, int subTab);

    // A value out of range counts as 0. Neither redraws: updateUI does.
    void setTabIdx(int tab, int subTab);
    void setSubIdx(int subTab);
    // Reads the selected sub-tab's records again.
    void refreshStatisticsData();
    // Passes true for clearRedDot, unlike a redraw that should leave the red dots as they are.
    void updateUI() { redraw(true); }
    // Null before the first frame, and while there are no rewards to list.
    TableView* getTableView() const { return m_table; }

    void update(float dt) override;
    void onPageEnter() override;
    void toBcakMenuItem();

private:
    using Page = UI_StatisticsNewDialog;

    // Page.cpp
    void initBaseUI();
    void addResetButton(Node* background);
    void toResetDataMenuItem();
    void redraw(bool clearRedDot);

    // Tabs.cpp
    void addTopTabs(Node* bar);
    void refreshTopTabUI();
    void addSubTabs();
    std::string subTabPicture(bool selected) const;
    void refreshUI(bool clearRedDot);
    void clearRedDot() const;
    void refreshRedDot();
    void chooseTab(int tab);
    // The handlers of the top tabs differ only in the tab they pass, so what a change of tab
    // involves belongs in chooseTab.
    void toStatisticsMenuItem() { chooseTab(kStatisticsTab); }
    void toChallengeMenuItem() { chooseTab(kChallengeTab); }
    void toActivityMenuItem() { chooseTab(kActivityTab); }
    void chooseSubTab(int subTab);
    void toEasyMenuItem() { chooseSubTab(kPlayModelEasy); }
    // The names here do not match those of the play models: Normal opens kPlayModelHard, Hard
    // opens kPlayModelExpert and Tricky opens kPlayModelSpecial. The same shift applies to the
    // init...Data methods below.
    void toNormalMenuItem() { chooseSubTab(kPlayModelHard); }
    void toHardMenuItem() { chooseSubTab(kPlayModelExpert); }
    void toTrickyMenuItem() { chooseSubTab(kPlayModelSpecial); }

    // Table.cpp
    void initEasyData() { m_statisticsRows = statisticsRows(kPlayModelEasy); }
    void initNormalData() { m_statisticsRows = statisticsRows(kPlayModelHard); }
    void initHardData() { m_statisticsRows = statisticsRows(kPlayModelExpert); }
    void initTrickyData() { m_statisticsRows = statisticsRows(kPlayModelSpecial); }
    void initChallengeData() { m_challengeRows = challengeHistoryRows(); }
    // Despite its name this fills the rows of the activity tab.
    void initPostcardData() { m_activityRows = rewardHistoryRows(); }
    void refreshChallengeData();
    void refreshActivityData();
    void refreshTableViewInfo();
    Node* addTableArea(int z);
    void loadScrollView();
    void addEmptyNote();
    void addPlayCount();
    void createTableView();
    int numberOfCellsInTableView() const;
    Size tableCellSizeForIndex(int row) const;
    TableCell* tableCellAtIndex(TableView& table, int row) const;
    void takeSnapshot();
    void playStatisticsChangeAni(bool fromRight);

    int m_tab = kStatisticsTab, m_subTab = 0;
    bool m_fourSubTabs = false;
    std::array<MenuItem*, kTabCount> m_tabs{};
    // Null until the buttons are made, so check an entry before using it.
    std::array<MenuItem*, 4> m_subTabs{};
    Sprite *m_challengeDot = nullptr, *m_activityDot = nullptr;
    Node *m_content = nullptr, *m_tableNode = nullptr;
    // Held weakly, as the node may be removed while the page lives on. Test it before use.
    WeakRef<Node> m_snapshot;
    TableView* m_table = nullptr;
    // In the content node.
    float m_tableTop = 0;
    Size m_tableSize;

    // Shared by the four play models: loading one replaces the rows of the other, so they have to
    // be loaded again when the sub-tab changes.
    std::vector<StatisticsData> m_statisticsRows;
    std::vector<std::vector<ChallengeData>> m_challengeRows;
    std::vector<std::vector<CollectionData>> m_activityRows;
};
