/*
 * Lists the player's trophies and postcards under two tabs, one list at a time. init gathers the
 * rows of both tabs once, so switching only restyles the buttons and builds a new table from rows
 * already held. m_selectedTab decides which red dot is cleared, which button is disabled and what
 * loadScrollView puts into m_list. The base layout has to exist before refreshUI, which changes
 * the buttons it made.
 */
#include "game/UI/events/UI_CollectionDialog.h"

#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/profile/HistoryRows.h"
#include "game/UI/profile/TableCells.h"
#include "game/events/ActivityManager.h"

namespace {

// Tells the table which of its cells may be reused for a postcard row.
enum ReuseId { kPostcard };

constexpr Color kSelectedColor{255, 238, 195}, kUnselectedColor{186, 110, 81};

std::string inFolder(std::string_view name) { return fmt::format("UI/hall/collection/{}.png", name); }

}  // namespace

UI_CollectionDialog::~UI_CollectionDialog() {
    // A newer dialog may already have taken the pointer, so only its present holder clears it.
    if (instance == this) instance = nullptr;
}

bool UI_CollectionDialog::init(bool onPostcards) {
    setContentSize(winSize());
    setAnchor(anchor::kCentre);
    setPlacedByCorner(true);
    add(QHUI::QHPopLayer::createBlocker(), {.name = "popLayer"});
    add(QHBgLayer::layerWithFile(inFolder("collect_bg")));
    // Set directly, because selectTab would play a sound and would do nothing for the tab that is
    // already the default.
    m_selectedTab = onPostcards ? kPostcardTab : kChallengeTab;
    initBaseUI();
    initChallengeData();
    initPostcardData();
    refreshUI();
    QHUtilities::DoPopDialogAnim(this);
    // The list is filled by an action, so init does not build the table itself.
    run(call([this] { loadScrollView(); }));
    return true;
}

void UI_CollectionDialog::initBaseUI() {
    const float top = height() - QHUtilities::GetSafeHeightTop();
    auto* bar = add(Sprite::create("UI/challenge/new/biaoti.png"), {.at = Vec2{width() / 2, top - 70}});
    bar->add(makeTitle("collectionTitle", bar->width() * 0.6f), {.at = bar->centre() + Vec2{0, 4}});
    m_backButton = add(Button::create("UI/challenge/new/fanhui.png", [this] { toCloseMenuItem(); }),
                       {.at = Vec2{70, bar->getPositionY()}, .name = "back"});

    // side is -1 or 1 and puts the buttons 176 to the left or right of the middle, 352 apart.
    const auto addTab = [&](const std::string& key, float side, Callback tapped) {
        auto* button =
            makeButton(key, std::move(tapped), {.picture = inFolder("frame_1"), .fontSize = 40, .outline = {}});
        // The dot starts hidden; refreshTab decides later whether it shows.
        addRedDot(button, false);
        return add(button, {.at = Vec2{width() / 2 + side * 176, top - 190}});
    };
    m_challengeButton = addTab("challenge_title", -1, [this] { toChallengeMenuItem(); });
    m_postcardButton = addTab("activity_title0", 1, [this] { toPostcardMenuItem(); });

    auto* line = add(Sprite::create(inFolder("switch_btn_line")), {.at = Vec2{width() / 2, top - 250}, .z = 1});
    line->setContentSize({width(), line->height()});
    const float bottom = QHUtilities::GetBannerAndSafeHeight(false);
    m_list = add(Node::create(), {.at = Vec2{0, bottom}});
    // The list fills the space between banner and line: with the line at 1500 and the bottom at
    // 100 it is 1400 high.
    m_list->setContentSize({width(), line->getPositionY() - bottom});
}

void UI_CollectionDialog::initChallengeData() { m_challengeRows = challengeHistoryRows(); }

void UI_CollectionDialog::initPostcardData() {
    const auto* calendar = ActivityManager::instance();
    for (const ARewardData& reward : calendar->getAllRewardData()) {
        // Starts a new row when there is none yet or the last holds two, so five rewards give rows
        // of 2, 2 and 1. The empty check has to come first, as back() needs an element.
        if (m_postcardRows.empty() || m_postcardRows.back().size() == 2) m_postcardRows.emplace_back();
        m_postcardRows.back().push_back({.activityId = reward.getActId(),
                                         .resId = calendar->getActivityResId(reward.getActId()),
                                         .name = calendar->getActivityName(reward.getActId()),
                                         .level = reward.getLvl(),
                                         .date = ActivityManager::ConvertDoubleDateToString(reward.getTime())});
    }
}

void UI_CollectionDialog::selectTab(Tab tab) {
    // exchange stores the new tab and returns the old one, so choosing the current tab again
    // changes nothing and makes no sound.
    if (std::exchange(m_selectedTab, tab) == tab) return;
    playButtonSound();
    refreshUI();
    loadScrollView();
}

void UI_CollectionDialog::refreshUI() {
    auto* player = GameDataService::getGameInstance();
    auto* calendar = ActivityManager::instance();
    // Showing a tab counts as seeing its news. The flag is cleared before the dots are refreshed,
    // so the open tab loses its dot at once while the other keeps its own.
    if (m_selectedTab == kChallengeTab) {
        player->setIsGetOneCup(false);
    } else {
        calendar->setActivityTips(false);
    }
    refreshTab(m_challengeButton, m_selectedTab == kChallengeTab, player->getIsGetOneCup());
    refreshTab(m_postcardButton, m_selectedTab == kPostcardTab, calendar->getIsTips());
}

void UI_CollectionDialog::refreshTab(Button* button, bool selected, bool hasNews) {
    // The open tab cannot be tapped again; its button is enabled once the other tab is chosen.
    button->setEnabled(!selected);
    button->setBackground(NineSlice::create(inFolder(selected ? "frame_1" : "frame_2")));
    button->getChildByName<Label>("caption")->setTextColor(selected ? kSelectedColor : kUnselectedColor);
    button->getChildByName("redDot")->setVisible(hasNews);
}

void UI_CollectionDialog::loadScrollView() {
    // The former tab's table or note goes first, or the two would lie on top of each other.
    m_list->removeAllChildren();
    // Only the postcard tab has a note for an empty collection; the trophy tab gets a table even
    // without rows.
    if (m_selectedTab == kChallengeTab || !m_postcardRows.empty()) return m_list->addChild(createTableView());
    auto* icon = m_list->add(Sprite::create(inFolder("postcard/icon")), {.at = m_list->point(0.5f, 0.7f)});
    auto* note = UIResMgr::creatLabel("activity_card_tips5", 40, {197, 124, 104}, 560, 160);
    icon->add(note, {.at = Vec2{icon->width() / 2, -150}})->setWrap(true);
}

TableView* UI_CollectionDialog::createTableView() {
    // Copied into the row size callback, which the table may call after this method has returned.
    const float rowWidth = m_list->width();
    // The callbacks read m_postcardRows through this, so the table must not outlive the dialog; as
    // a child of m_list it does not.
    const TableView::Source postcards{.rowCount = [this] { return static_cast<int>(m_postcardRows.size()); },
                                      .rowSize =
                                          [rowWidth](int) {
                                              return Size{rowWidth, 330};
                                          },
                                      .cellAt = [this](TableView& table, int row) -> TableCell* {
                                          // create ignores the row number and entries it takes, so
                                          // the content has to come through SetData.
                                          return filledCell<UI_CollectionTableViewCell>(
                                              table, kPostcard, m_postcardRows[row], row, m_postcardRows[row]);
                                      }};
    const TableView::Source trophies = trophyListSource(m_challengeRows, rowWidth);
    return TableView::create(m_list->getContentSize(), m_selectedTab == kPostcardTab ? postcards : trophies);
}

void UI_CollectionDialog::toCloseMenuItem() {
    QHUtilities::showTransparentMask(0.5f);
    // Keeps a second tap from starting the closing animation again.
    m_backButton->setEnabled(false);
    playCloseSound();
    removeSp(this);
}

void UI_CollectionDialog::removeSp(Node* dialog) { QHUtilities::DoCloseDialogAnim(dialog); }
