/*
 * Draws the two levels of tabs on the statistics page and reacts to their taps. addTopTabs and
 * addSubTabs create the items, with array positions standing for the tab indices; refreshUI then
 * shows which are selected and updates the red dots. chooseTab and chooseSubTab store the new
 * index before anything is redrawn, and go no further if it is unchanged.
 */
#include "analytics/TAData.h"
#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/UI_StatisticsNewDialog.h"
#include "game/events/ActivityManager.h"
#include "game/events/MatchManager.h"

using namespace profile_ui;

namespace {

constexpr char kSelectedTab[] = "UI/statistics/big_frame_1.png";
constexpr char kOtherTab[] = "UI/statistics/big_frame_2.png";
constexpr Color kOtherSubTabText{134, 71, 47, 255};
constexpr float kSubTabGap = 6;

void showSelected(MenuItem* item, bool selected, const std::string& picture) {
    // The selected tab is disabled, so a tap on it does not reach its handler.
    item->setEnabled(!selected);
    item->setNormal(Sprite::create(picture));
}

}  // namespace

void UI_StatisticsNewDialog::addTopTabs(Node* bar) {
    // The keys, the handlers and m_tabs share the tab index, so their order must match the tab
    // constants.
    const std::array keys{"DataTitle", "challenge_title", "activity_title0"};
    const std::array handlers{&Page::toStatisticsMenuItem, &Page::toChallengeMenuItem, &Page::toActivityMenuItem};
    std::array<Label*, kTabCount> captions{};
    for (int tab = 0; tab < kTabCount; ++tab) {
        auto* item = MenuItem::create(kSelectedTab, kSelectedTab, std::bind_front(handlers[tab], this));
        // Tab 1 sits in the middle: items 200 wide land at -200, 0 and 200 from the centre.
        m_tabs[tab] = bar->add(item, {.at = bar->centre() + Vec2{(tab - 1) * item->width(), 10}});
        captions[tab] = item->add(UIResMgr::creatTTFLabel(keys[tab], 42, kCaptionBrown, 190, 0, true, {},
                                                          Shadow{{236, 186, 125, 255}, {2, -2}}),
                                  {.at = item->centre() + Vec2{0, 8}, .z = 1});
    }
    shrinkAlike(captions);
    const auto addDot = [](Node* item) {
        return item->add(Sprite::create(kRedDot), {.at = Vec2{item->width() * 0.9f, 93}, .z = 1});
    };
    m_challengeDot = addDot(m_tabs[kChallengeTab]);
    m_activityDot = addDot(m_tabs[kActivityTab]);
    refreshTopTabUI();
}

void UI_StatisticsNewDialog::refreshTopTabUI() {
    // While activities are open, the three-tab layout from addTopTabs stands. Otherwise the other
    // two tabs close up around the middle, 110 to each side for a width of 200.
    if (player().getActiveGameOpen()) return;
    const float aside = m_tabs[kActivityTab]->width() * 0.55f;
    m_tabs[kActivityTab]->setVisible(false);
    m_tabs[kStatisticsTab]->setPositionX(width() / 2 - aside);
    m_tabs[kChallengeTab]->setPositionX(width() / 2 + aside);
}

std::string UI_StatisticsNewDialog::subTabPicture(bool selected) const {
    if (m_fourSubTabs) return selected ? "UI/statistics/subTabFourSelect.png" : "UI/statistics/subTabFourUnSelect.png";
    return selected ? "UI/statistics/frame_1.png" : "UI/statistics/frame_2.png";
}

void UI_StatisticsNewDialog::addSubTabs() {
    const std::array keys{"LevelType1", "LevelType2", "LevelType3",
                          QHUtilities::IsTestEasyNewGamePlay() ? "LevelType6" : "LevelType5"};
    const std::array handlers{&Page::toEasyMenuItem, &Page::toNormalMenuItem, &Page::toHardMenuItem,
                              &Page::toTrickyMenuItem};
    // This is the mean index of the visible sub tabs. For four items 150 wide the step is 156 and
    // the offsets are -234, -78, 78 and 234; for three they are -156, 0 and 156.
    const float middle = m_fourSubTabs ? 1.5f : 1;
    std::vector<Label*> captions;
    for (int subTab = 0; subTab < std::ssize(keys); ++subTab) {
        auto* item =
            MenuItem::create(subTabPicture(false), subTabPicture(false), std::bind_front(handlers[subTab], this));
        const Vec2 offset{(subTab - middle) * (item->width() + kSubTabGap), -item->height() / 2};
        // All four items are made in either mode, since refreshUI goes through the whole array and
        // reads each caption. It hides the fourth when the mode is not there.
        m_subTabs[subTab] = m_content->add(item, {.at = m_content->point(0.5f, 1) + offset});
        auto* caption = item->add(UIResMgr::creatLabel(keys[subTab], 42, kOtherSubTabText, m_fourSubTabs ? 150 : 160),
                                  {.at = item->centre() + Vec2{0, 1}, .z = 1, .name = "caption"});
        // The tricky tab shows only with the fourth mode, and then shrinks with the others.
        if (m_fourSubTabs || subTab != kPlayModelSpecial) captions.push_back(caption);
    }
    shrinkAlike(captions);
}

void UI_StatisticsNewDialog::refreshUI(bool clear) {
    for (int tab = 0; tab < kTabCount; ++tab)
        showSelected(m_tabs[tab], tab == m_tab, tab == m_tab ? kSelectedTab : kOtherTab);
    for (int subTab = 0; subTab < std::ssize(m_subTabs); ++subTab) {
        MenuItem* item = m_subTabs[subTab];
        const bool selected = subTab == m_subTab;
        item->setVisible(m_tab == kStatisticsTab && (subTab != kPlayModelSpecial || m_fourSubTabs));
        showSelected(item, selected, subTabPicture(selected));
        item->getChildByName<Label>("caption")->setTextColor(selected ? kApricot : kOtherSubTabText);
    }
    // Clearing comes first, so that refreshRedDot already sees the changed flags.
    if (clear) clearRedDot();
    refreshRedDot();
}

void UI_StatisticsNewDialog::clearRedDot() const {
    // The statistics tab has no dot, so there is nothing to clear or announce.
    if (m_tab == kStatisticsTab) return;
    if (m_tab == kChallengeTab) {
        player().setIsGetOneCup(false);
    } else {
        ActivityManager::instance()->setActivityTips(false);
        // Both managers feed the one activity dot, so both flags must go or the dot would stay
        // lit.
        if (QHUtilities::IsABTestV3_B()) MatchManager::instance()->setActivityTips(false);
    }
    Notifications::post("NOTIFICATION_COLLECTION_RED_DOT");
}

void UI_StatisticsNewDialog::refreshRedDot() {
    m_challengeDot->setVisible(player().getIsGetOneCup());
    m_activityDot->setVisible(ActivityManager::instance()->getIsTips() ||
                              (QHUtilities::IsABTestV3_B() && MatchManager::instance()->getIsTips()));
}

void UI_StatisticsNewDialog::chooseTab(int tab) {
    constexpr std::array kButtons{TaEventBtnType::Statistic, TaEventBtnType::CollectionDaily,
                                  TaEventBtnType::CollectionActivity};
    // std::exchange stores the new tab and returns the old one, so the update and the comparison
    // happen in one step.
    if (std::exchange(m_tab, tab) == tab) return;
    TAData::SendEventButton(kButtons[tab]);
    playButtonSound();
    updateUI();
}

void UI_StatisticsNewDialog::chooseSubTab(int subTab) {
    // There is no entry for the tricky mode: it sends no event, and indexing with it would run
    // past the end.
    constexpr std::array kButtons{TaEventBtnType::DataRelax, TaEventBtnType::DataNormal, TaEventBtnType::DataExpert};
    const int previous = std::exchange(m_subTab, subTab);
    if (previous == subTab) return;
    const bool tricky = subTab == kPlayModelSpecial;
    if (!tricky) TAData::SendEventButton(kButtons[subTab]);
    playButtonSound();

    const bool slides = tricky || QHUtilities::IsABTestV1_C();
    // The copy must be taken while the old rows are still in place, before refreshStatisticsData
    // renews them.
    if (slides) takeSnapshot();
    refreshStatisticsData();
    updateUI();
    // Going to a higher index brings the new rows in from the right, as from 0 to 2.
    if (slides) playStatisticsChangeAni(previous < subTab);
}
