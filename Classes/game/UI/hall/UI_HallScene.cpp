/*
 * Builds the hall scene and answers its tab view's questions: how many pages there are, how large
 * they are and which page stands at an index. The entry must be stored before the tab view is
 * made, because the starting tab and the pages' arguments come from it. A tab change arrives from
 * the tab bar through chooseTab, which records the index, moves the tab view and slides the top
 * bar. Notices drive the rest, such as coin updates and the steps of the entry queue.
 */
#include "game/UI/hall/UI_HallScene.h"

#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "game/UI/daily/UI_DailyChallengeScene.h"
#include "game/UI/events/UI_HallPostCardLayer.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/UI_HallPageStart.h"
#include "game/UI/hall/UI_HallTabNode.h"
#include "game/UI/profile/UI_StatisticsNewDialog.h"
#include "platform/ZPAD.h"
#include "rules/Player.h"

void UI_Creator::createHallScene(const HallEntry& entry) {
    Director::shared().replaceScene(UI_HallScene::scene(entry), entry.crossFade ? kHallFadeSeconds : 0);
}

Scene* UI_HallScene::scene(const HallEntry& entry) {
    auto* scene = Scene::create();
    auto* hall = scene->add(create(entry), {.z = 2});
    // The background is the hall's sibling, so the scene owns it and the hall holds a WeakRef. It
    // is set after create returns, so init cannot use it yet.
    hall->m_bgLayer = scene->add(QHBgLayer::layerWithFile("UI/hall/hall_bg.png"), {.z = -1});
    return scene;
}

UI_HallScene::~UI_HallScene() {
    // A replacement hall is constructed while the old one still exists, and its constructor takes
    // over the pointer. The old hall must then leave it alone.
    if (instance == this) instance = nullptr;
}

bool UI_HallScene::init(const HallEntry& entry) {
    m_entry = entry;
    m_tabIndex = entry.tab;
    ZPAD::hideBanner();
    m_topMask = addMask();
    CreatTopUI();
    CreateTabView();
    if (QHUtilities::IsABTestV3_B() || QHUtilities::IsABTestV3_E()) m_topMask2 = addMask();
    observeNotices();
    return true;
}

Node* UI_HallScene::addMask() {
    auto* mask = add(QHUI::QHPopLayer::createBlocker(), {.z = 99});
    mask->setVisible(false);
    return mask;
}

void UI_HallScene::CreateTabView() { m_tabView = add(CustomTabView::create(this, m_tabIndex, width()), {.z = 5}); }

void UI_HallScene::observeNotices() {
    observe("EVENT_CHANGE_BG", [this] { QHUtilities::RefreshBg(m_bgLayer); });
    observe("NOTIFICATION_COINS_NUM_CHANGE", [this] { updateCoins(true); });
    // Builds the hall anew on the tab the player was on; the other entry fields return to their
    // defaults.
    observe("EVENT_CHANGE_LANGUAGE", [this] { UI_Creator::createHallScene({.tab = m_tabIndex}); });
    observe("EVENT_HEADSCULPTURECLOSE", [this] { refreshHeadEventCall(); });
    observe("EVENT_ACTIVITY_END", [this] { activityDialogTipClose(); });
    observe("EVENT_ACTIVITY_START", [this] { activityDialogTipClose(); });
    observe("EVENT_ACTIVITY_DIALOG_CLOSE", [this] { checkTaskFinish(); });
    if (!QHUtilities::IsABTestV3_B()) return;
    observe("EVENT_PROCESS_HALL_NEXT_POP", [this] { processNextPopTask(); });
    observe("EVENT_MATCH_START", [this] { checkMatchStartPopTask(); });
}

void UI_HallScene::onEnter() {
    startEntryQueue();
    // The second mask exists in two test groups, where it blocks taps for the first half second.
    if (!m_topMask2) return;
    m_topMask2->setVisible(true);
    timers().once("hideTopMaskVisible", 0.5f, [this] { m_topMask2->setVisible(false); });
}

void UI_HallScene::chooseTab(int index) {
    m_tabIndex = index;
    if (QHUtilities::IsABTestV6_B()) {
        m_tabView->chooseTabNewEffect(index, 0.3f);
    } else {
        m_tabView->chooseTab(index, 0.25f);
    }
    slideTopBar(index == hall::homeTab());
}

void UI_HallScene::playInterAd(int placement) {
    if (QHUtilities::canPlayInterAD(placement, placementLevel(), false)) {
        QHUtilities::playInterAd(placement);
    }
    // The flag is cleared whether or not an ad was played.
    QHUtilities::setShowInterAD(false);
}

int UI_HallScene::numberOfPageInTabView(TabView*) { return static_cast<int>(hall::pages().size()); }

TabNode* UI_HallScene::createTabNode(TabView* view) {
    return UI_HallTabNode::create(numberOfPageInTabView(view), m_tabIndex);
}

// On a hall 1280 high with a top inset of 40, a page is 1280 - 150 - 40 = 1090 high.
Size UI_HallScene::pageSizeForTab(TabView*) { return {width(), height() - 150 - QHUtilities::GetSafeHeightTop()}; }

PageNode* UI_HallScene::createPageNode(TabView* view, int index, Size pageSize) {
    if (index < 0 || index >= numberOfPageInTabView(view)) return nullptr;
    switch (hall::pages()[index]) {
        case hall::Page::Start: return UI_HallPageStart::create(pageSize);
        case hall::Page::Challenge:
            return UI_Creator::createDailyChallenge(m_entry.year, m_entry.month, m_entry.day, m_entry.challengeWon);
        case hall::Page::Postcards:
            return UI_HallPostCardLayer::create(m_entry.postcardShowReward, m_entry.postcardEndToHall);
        case hall::Page::Statistics: return UI_StatisticsNewDialog::create(0, 0);
    }
    return nullptr;
}
