/*
 * Builds the statistics page around its table: header bars, tabs, background and the content node
 * that the rows hang in. init fixes the tab indices, builds the nodes, collects the rows and
 * leaves the table itself to the first update. redraw later measures the table area again,
 * refreshes the tabs and rebuilds the table from rows that its caller has already renewed.
 */
#include "game/UI/hall/UI_HallScene.h"
#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/UI_ResetData.h"
#include "game/UI/profile/UI_StatisticsNewDialog.h"

using namespace profile_ui;

namespace {

constexpr Color kHeaderGround{27, 106, 76, 255};
// Without a banner to lift them, the lists would end behind the hall's tabs.
constexpr float kAboveHallTabs = 110;

NineSlice* addBar(Node* page, float top) {
    auto* bar = NineSlice::create("UI/statistics/biaotiBg.png");
    bar->setContentSize({page->width(), bar->height()});
    return page->add(bar, {.at = Vec2{page->width() / 2, top}, .anchor = anchor::kTop});
}

}  // namespace

UI_StatisticsNewDialog::~UI_StatisticsNewDialog() {
    // Another page may have taken over instance by now, and that one must stay registered.
    if (instance == this) instance = nullptr;
}

bool UI_StatisticsNewDialog::init(int tab, int subTab) {
    setContentSize(kSizeDevice);
    observe("EVENT_REFRESH_MAIN_PAGE_CHALLENGE_DATA", [this] { refreshChallengeData(); });
    observe("EVENT_REFRESH_MAIN_PAGE_ACTIVITY_DATA", [this] { refreshActivityData(); });
    add(QHUI::QHPopLayer::createBlocker(), {.name = "popLayer"});
    // This must be known before setTabIdx, because it decides the highest sub tab that setSubIdx
    // accepts.
    m_fourSubTabs = QHUtilities::IsTestNewGamePlayMode();
    setTabIdx(tab, subTab);

    // The order matters from here on: initBaseUI makes m_content for the sub tabs, and
    // refreshTableViewInfo measures the first sub tab.
    initBaseUI();
    addSubTabs();
    initChallengeData();
    initPostcardData();
    refreshStatisticsData();
    refreshTableViewInfo();
    scheduleUpdate();
    refreshUI(true);
    return true;
}

void UI_StatisticsNewDialog::initBaseUI() {
    const float top = height() - QHUtilities::GetSafeHeightTop();
    add(ColorLayer::create(kHeaderGround), {.z = -1});
    auto* titleBar = addBar(this, top - 5);
    titleBar->add(UIResMgr::creatTTFLabel("mainPage_btn3", 60, {251, 214, 156, 255}, width() * 0.8f, 0, true,
                                          {{57, 19, 8, 255}, 3}),
                  {.at = titleBar->centre() + Vec2{0, 10}});
    auto* tabBar = addBar(this, top - 5 - titleBar->height() + 15);
    addTopTabs(tabBar);

    // The tab bar overlaps the title bar by 15. With both bars 100 high it ends at top - 190, and
    // the content begins at top - 200, 10 lower.
    const Vec2 underBars{width() / 2, top - titleBar->height() - tabBar->height()};
    auto* background =
        add(Sprite::create("UI/statistics/statisticsBg.png"), {.at = underBars + Vec2{0, 20}, .anchor = anchor::kTop});
    background->setContentSize(getContentSize());
    addResetButton(background);

    m_content = add(Node::create(), {.at = underBars, .anchor = anchor::kTop});
    // The larger margin wins. A safe bottom of 34 asks for 144, so a banner margin of 0 gives 144
    // and one of 180 gives 180.
    const float bottom =
        std::max(QHUtilities::GetBannerAndSafeHeight(false), QHUtilities::GetSafeHeightBottom() + kAboveHallTabs);
    m_content->setContentSize({width(), underBars.y - bottom});
}

void UI_StatisticsNewDialog::addResetButton(Node* background) {
    auto* button =
        makeButton("dataResetBtn", [this] { toResetDataMenuItem(); },
                   {.picture = "UI/statistics/resetBtn.png", .fontSize = 36, .color = kApricot, .outline = {}});
    button->add(Sprite::create("UI/statistics/resetBtnLine.png"), {.at = button->point(0.5f, 0)});
    background->add(button, {.at = background->point(0.5f, 0.1f)})->setVisible(false);
}

void UI_StatisticsNewDialog::toResetDataMenuItem() {
    playButtonSound();
    // The reset dialog gets the sub tab that is chosen at the time of the tap.
    showOverScene(UI_ResetData::create(m_subTab));
}

void UI_StatisticsNewDialog::setTabIdx(int tab, int subTab) {
    m_tab = tab >= 0 && tab < kTabCount ? tab : kStatisticsTab;
    setSubIdx(subTab);
}

void UI_StatisticsNewDialog::setSubIdx(int subTab) {
    // An index out of range becomes 0, and so does kPlayModelSpecial while there is no fourth sub
    // tab.
    m_subTab = subTab >= 0 && subTab <= (m_fourSubTabs ? kPlayModelSpecial : kPlayModelExpert) ? subTab : 0;
}

void UI_StatisticsNewDialog::redraw(bool clearRedDot) {
    refreshTableViewInfo();
    refreshUI(clearRedDot);
    loadScrollView();
}

// The hall builds all its pages at once, so the table waits for the first frame.
void UI_StatisticsNewDialog::update(float) {
    // Unscheduling makes this a single run; otherwise the table would be rebuilt each frame.
    unscheduleUpdate();
    loadScrollView();
}

void UI_StatisticsNewDialog::onPageEnter() {
    if (UI_HallScene::instance) UI_HallScene::instance->setTopBarVisible(false);
}

void UI_StatisticsNewDialog::toBcakMenuItem() {
    QHUtilities::showTransparentMask(kDoubleTapGuard);
    playCloseSound();
    QHUtilities::DoCloseDialogAnim(this);
    Notifications::post("EVENT_PROCESS_HALL_NEXT_POP");
}
