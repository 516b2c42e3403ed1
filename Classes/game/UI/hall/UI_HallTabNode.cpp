/*
 * Builds the row of tabs, lays it out and carries out tab changes. A tap or an
 * "EVENT_CHANGE_HALL_TAP" notice leads to changeTab, which redraws the tabs, tells the hall to
 * move its pages and then announces the arrival to analytics and to listeners. A tab's index is
 * its place in hall::pages(), while its caption and animation are looked up by the page itself.
 * m_current holds the old index until the redraw is done, and showAsChosen relies on that. Red
 * dots are refreshed once at the start and again on notices.
 */
#include "game/UI/hall/UI_HallTabNode.h"

#include "analytics/TAData.h"
#include "common/Kit.h"
#include "game/UI/events/UI_HallPostCardLayer.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/UI/profile/UI_StatisticsNewDialog.h"
#include "game/events/ActivityManager.h"
#include "game/events/MatchManager.h"
#include "game/scene/SavedGame.h"
#include "rules/Player.h"

using hall::Page;
using rules::player;

namespace {

constexpr Color kRestingInk{105, 41, 14}, kChosenInk{255, 200, 134};

struct TabLook {
    const char *name, *caption, *animation;
    Vec2 animationAt;
    float animationScale = 1;
};

// In the order of hall::Page.
constexpr TabLook kLooks[] = {
    {"homeTab", "mainPage_btn2", "yanwu", {82, 82}},
    {"challengeTab", "mainPage_btn1", "duihao3", {44, 64}, 0.5f},
    {"postcardTab", "mainPage_btn4", "jiangbei", {85, 86}},
    {"statisticsTab", "mainPage_btn3", "jiangbei", {85, 86}},
};

const TabLook& lookOf(Page page) { return kLooks[static_cast<int>(page)]; }

// The number is the tab's place in the bar, not its page. Tab 2 when chosen gives
// "UI/hall/item2_1.png", or "UI/hall/tab/item2_1.png" in the group with its own folder.
std::string iconPath(int index, bool chosen) {
    return fmt::format("UI/hall/{}item{}{}.png", QHUtilities::IsABTestV3_B() ? "tab/" : "", index, chosen ? "_1" : "");
}

// Opens the statistics on the mode of the saved game, with the last chosen mode as the fallback.
// Without a statistics page there is nothing to refresh.
void showStatisticsOfCurrentModel() {
    auto* page = UI_StatisticsNewDialog::instance;
    if (!page) return;
    page->setSubIdx(json::getInt(saved_game::load(), "gamePlayModel", player().getLastChooseGameMode()));
    page->refreshStatisticsData();
    page->updateUI();
}

void announceArrivalAt(Page page) {
    switch (page) {
        // The hall listens for this notice and answers with checkTaskFinish, so returning to the
        // start page can move its entry queue on.
        case Page::Start: Notifications::post("EVENT_ACTIVITY_DIALOG_CLOSE"); break;
        case Page::Challenge: TAData::SendEventButton(TaEventBtnType::ChallengePage); break;
        // Returns rather than breaks, so that arriving at the postcards does not count as leaving
        // them below.
        case Page::Postcards: return TAData::SendEventButton(TaEventBtnType::Journey);
        case Page::Statistics:
            TAData::SendEventButton(TaEventBtnType::Data);
            showStatisticsOfCurrentModel();
            break;
    }
    // A player whom the event's opening brought to the postcards has walked away without playing.
    if (auto* postcards = UI_HallPostCardLayer::instance; postcards && postcards->getAutoJumpFlag()) {
        TAData::SendActivityAutoOpenChooseData(0);
        Notifications::post("NOTIFICATION_ACTIVITY_OPEN_JUMP_POSTCARD", false);
    }
}

}  // namespace

bool UI_HallTabNode::init(int count, int current) {
    m_current = current;
    m_bar = add(NineSlice::create("UI/hall/ditiao.png"), {.anchor = anchor::kTop});
    m_bar->setContentSize({2 * kSizeDevice.width, m_bar->height() + 50});
    // The anchor is the top edge, so 24% of the bar hangs below this node's origin: a bar 200 high
    // reaches up to 152 and down to -48.
    m_bar->setPosition(kSizeDevice.width / 2, 0.76f * m_bar->height());
    for (int i = 0; i < count; ++i) {
        m_tabs.push_back(makeTab(i));
        // The tab must already be in m_tabs, and m_current already set, since showAsChosen reads
        // both.
        showAsChosen(i, i == current);
    }
    refreshTabPos();

    // A notice without a value selects tab 0.
    observe("EVENT_CHANGE_HALL_TAP", [this](const Notice& notice) { changeTab(notice.valueOr(0)); });
    observe("NOTIFICATION_COLLECTION_RED_DOT", [this] { refreshStatisticsDot(); });
    refreshStatisticsDot();
    if (QHUtilities::IsABTestV3_E()) {
        observe("NOTIFICATION_HALL_TAB_RED_DOT", [this] { refreshHomeDot(); });
        refreshHomeDot();
    }
    return true;
}

UI_HallTabNode::Tab UI_HallTabNode::makeTab(int index) {
    const bool fourTabs = QHUtilities::IsABTestV3_B();
    Tab tab{.page = hall::pages()[index]};
    const TabLook& look = lookOf(tab.page);
    const auto choose = [this, index] {
        // Taps go through this mask first; changes that come by notice do not.
        hall::maskTabChange();
        changeTab(index);
    };
    tab.button =
        m_bar->add(hall::makeHitArea("UI/hall/ditiao1.png", choose), {.z = 3, .tag = index, .name = look.name});
    auto* frame = tab.button->add(hall::makeHolder("UI/hall/kuang.png"), {.name = "frame"});
    tab.icon = frame->add(Sprite::create(iconPath(index, false)), {.at = frame->centre() + Vec2{0, 13}});
    tab.spine = tab.icon->add(Skeleton::create("spines/hallItem.json", "spines/hallItem.atlas"),
                              {.at = look.animationAt, .scale = look.animationScale});
    tab.dot = hall::addRedDot(tab.icon);

    // The sprite is created just to measure the caption's width and is not added to the bar.
    const float captionWidth = Sprite::create("UI/hall/ditiao2.png")->width() * (fourTabs ? 0.6f : 0.7f);
    tab.label = frame->add(UIResMgr::creatLabel(look.caption, 26, kRestingInk, captionWidth, 50),
                           {.at = frame->centre() - Vec2{0, 47}});
    return tab;
}

// Until events open there is no postcard tab.
void UI_HallTabNode::refreshTabPos() {
    const bool allFour = m_tabs.size() == 4 && player().getActiveGameOpen();
    // Meant to run once per bar: the pitch comes from the first button's width, which the loop
    // then overwrites. With 200 as the width, four tabs get a pitch of 140; a second run would
    // start from 140 and give 98.
    const float pitch = m_tabs.front().button->width() * (allFour ? 0.7f : 0.9f);
    // Centres the row. Four tabs at a pitch of 140 stand at -210, -70, 70 and 210 from the middle;
    // three at a pitch of 180 stand at -180, 0 and 180.
    float x = m_bar->width() / 2 - pitch * (allFour ? 1.5f : 1);
    for (const Tab& tab : m_tabs) {
        // No wider than its share of the bar, or a tab would take taps meant for its neighbour.
        tab.button->setContentSize({pitch, tab.button->height()});
        tab.button->getChildByName("frame")->setPosition(tab.button->centre());
        tab.button->setPosition(x, 0.6f * m_bar->height() - 1);
        tab.button->setVisible(allFour || tab.page != Page::Postcards);
        // A hidden tab takes up no place, so the next one closes the gap.
        if (tab.button->isVisible()) x += pitch;
    }
}

void UI_HallTabNode::showAsChosen(int index, bool chosen) {
    const Tab& tab = m_tabs[index];
    tab.icon->setPicture(iconPath(index, chosen));
    // Placed anew after the picture changes, because the point is a fraction of the icon's size.
    tab.dot->setPosition(tab.icon->point(0.9f, 0.9f));
    tab.label->setTextColor(chosen ? kChosenInk : kRestingInk);

    const bool animated = chosen && !(tab.page == Page::Challenge && QHUtilities::IsABTestV3_B());
    tab.spine->clearTracks();
    tab.spine->setVisible(animated);
    if (!animated) return;
    // On a change of tab m_current still names the old one, so the animation plays once. When the
    // bar is first built the two are equal and the tab starts with its loop.
    if (tab.page == Page::Challenge && index != m_current) {
        tab.spine->play("duihao2");
    } else {
        tab.spine->loop(lookOf(tab.page).animation);
    }
    // Applies the first pose now rather than on the next frame.
    tab.spine->update(0);
}

void UI_HallTabNode::changeTab(int index) {
    if (index == m_current || index < 0 || index >= std::ssize(m_tabs)) return;
    playButtonSound();
    for (int i = 0; i < std::ssize(m_tabs); ++i) showAsChosen(i, i == index);
    if (UI_HallScene::instance) UI_HallScene::instance->chooseTab(index);
    // Set after the redraw, which compares against the old index, and before the announcement,
    // whose listeners may run at once.
    m_current = index;
    announceArrivalAt(m_tabs[index].page);
}

void UI_HallTabNode::refreshStatisticsDot() {
    // The statistics tab must stay last, as the dot is put on the last tab.
    m_tabs.back().dot->setVisible(player().getIsGetOneCup() || ActivityManager::instance()->getIsTips() ||
                                  (QHUtilities::IsABTestV3_B() && MatchManager::instance()->getIsTips()));
}

void UI_HallTabNode::refreshHomeDot() {
    m_tabs[hall::homeTab()].dot->setVisible(QHUtilities::canShowDailySpinRedDot());
}
