// The hall: the main menu, with its top bar, tabs and pages, and the announcements that greet the player on entry.
#pragma once

#include "Prelude.h"
#include "common/TabView.h"
#include "common/UI_Creator.h"

class QHBgLayer;

// A step of the entry queue.
using EActivityEndTask = int;

class UI_HallScene : public Layer, public TabViewDataSource, public TabViewDelegate {
public:
    static inline UI_HallScene* instance = nullptr;

    static Scene* scene(const HallEntry& entry);
    static UI_HallScene* create(const HallEntry& entry) { return make<UI_HallScene>(entry); }
    UI_HallScene() { instance = this; }
    ~UI_HallScene() override;
    bool init(const HallEntry& entry);

    // For the tab bar. Anyone else posts "EVENT_CHANGE_HALL_TAP" with the tab's index.
    void chooseTab(int index);
    // Each page calls this as it becomes current.
    void setTopBarVisible(bool visible);
    // Blocks the whole hall, as during a page's flying rewards.
    void setTopMaskVisible(bool visible) { m_topMask->setVisible(visible); }
    void updateCoins(bool animated);
    // In the world.
    Vec2 getCoinIconPos() const { return m_coinIcon->worldPosition(); }
    // No interstitial shows in this version.
    static void playInterAd(int placement);

    // Whether the entry queue is waiting for the start page to become current.
    bool getNeedCheckPopPage() const { return m_needCheckPopPage; }
    void processNextPopTask() { checkTask(m_pendingTask); }
    static bool checkCanPopDailySpin();

    int numberOfPageInTabView(TabView*) override;
    TabNode* createTabNode(TabView*) override;
    Size pageSizeForTab(TabView*) override;
    PageNode* createPageNode(TabView*, int index, Size pageSize) override;

protected:
    void onEnter() override;

private:
    Node* addMask();
    void CreateTabView();
    void observeNotices();

    // HallTopBar.cpp
    void CreatTopUI();
    void addExperience();
    void addCoinCounter();
    void refreshHeadEventCall();
    void slideTopBar(bool in);

    // HallEntryQueue.cpp
    void startEntryQueue();
    void checkTask(EActivityEndTask step);
    void checkTaskV4(EActivityEndTask step);
    void checkTaskThreeTabs(EActivityEndTask step);
    bool beginStep(EActivityEndTask step);
    void endQueue();
    void checkMatchStartPopTask();
    void activityDialogTipClose();
    void checkTaskFinish();
    void popDailySpin();
    void activityStartTip();
    void activityEndTip();
    void matchStartTip();
    void matchEndTip();
    void popCollectActReward();
    void popCollectActOpen();

    HallEntry m_entry;
    int m_tabIndex = 1;
    CustomTabView* m_tabView = nullptr;
    WeakRef<QHBgLayer> m_bgLayer;
    Node *m_topMask = nullptr, *m_topMask2 = nullptr;

    NineSlice* m_topBar = nullptr;
    Vec2 m_topBarPos;
    bool m_topBarShown = true;
    Sprite *m_avatar = nullptr, *m_avatarDot = nullptr, *m_xpBar = nullptr, *m_coinIcon = nullptr;
    Label *m_nameLabel = nullptr, *m_coinsLabel = nullptr;

    EActivityEndTask m_pendingTask = 0;
    bool m_popRunning = false, m_needCheckPopPage = false;
};
