// The start page's centre row: the daily challenge, and beside it whichever events are running.
#include "analytics/TAData.h"
#include "commerce/AdTypes.h"
#include "common/Kit.h"
#include "common/LocalizedPlace.h"
#include "data/StatisticsMgr.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/events/UI_MatchDialog.h"
#include "game/UI/events/UI_PostCardLayer.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/UI_HallPageStart.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/events/ActivityManager.h"
#include "game/events/MatchGameManager.h"
#include "game/events/MatchManager.h"
#include "game/scene/GameDelegate.h"
#include "rules/Player.h"

namespace {

constexpr char kPictureWindow[] = "UI/hall/daliyChallengeCenterPic.png";
constexpr char kPlainButton[] = "UI/hall/center_small_btn.png", kJoinButton[] = "UI/hall/center_join_small_btn.png";
constexpr Color kJoinInk = white_color, kJoinEdge{21, 88, 160};
constexpr float kPanelGap = 160;

// The join look belongs to the four-tab hall, except for the players of the V14_C group.
bool usesJoinStyle() { return QHUtilities::IsABTestV3_B() && !QHUtilities::IsABTestV14_C(); }

bool isEventUnfinished() {
    return ActivityManager::instance()->getIsOpen() && !ActivityManager::instance()->isComplete();
}

// The three-tab hall has one calendar for both kinds of event.
const EventCalendar& matchCalendar() {
    if (QHUtilities::IsABTestV3_B()) return *MatchManager::instance();
    return *ActivityManager::instance();
}

bool isChallengeDone(const plinvo::Sta::Date& date) {
    return StatisticsMgr::getIsChallenge(date.year, date.month, date.day);
}

std::string countdown(const EventCalendar& calendar) {
    // A calendar that has run out shows zero, not a negative time.
    return EventCalendar::GetActivityTimeString(std::max(0L, static_cast<long>(calendar.getNowActivityLeftTime())));
}

Label* addClockLine(Node* panel, bool countsDown) {
    auto* line =
        panel->add(Sprite::create("UI/hall/clockBg.png"), {.at = Vec2{panel->width() / 2, 16}, .anchor = anchor::kTop});
    // A countdown may run as far as the plate's rounded end: days and hours are long words in some languages.
    auto* text = UIResMgr::creatTTFLabel("", 26, white_color, countsDown ? 112 : 0, 0, true, {black_color, 2});
    if (countsDown) {
        line->add(Sprite::create("UI/hall/clockIcon.png"), {.at = line->point(0.15f, 0.5f)});
        text->setAlignment(Align::Left, VerticalAlign::Centre);
    }
    return line->add(text, {.at = line->point(countsDown ? 0.615f : 0.5f, 0.5f) + Vec2{0, 5}, .name = "clock"});
}

}  // namespace

// The entries are built first because the scrolling row takes its size from the challenge panel.
// Both event panels start hidden; refreshPostCard, by way of refreshCenterButton, shows those that
// are due and places the row. Starting hidden also makes the match count as newly shown the first
// time, which fetches its rank.
void UI_HallPageStart::initCenterUI() {
    m_centerTop = height() + 20;
    makeChallengeEntry();
    makePostcardEntry();
    makeMatchEntry();
    if (m_isV3B) addScrollingRow();
    Node* row = m_isV3B ? m_centerScroll->getContainer() : this;
    row->add(m_challenge.panel, {.anchor = anchor::kTop, .name = "challengeEntry"});
    row->add(m_postcard.panel, {.anchor = anchor::kTop, .name = "postcardEntry"})->setVisible(false);
    row->add(m_match.panel, {.anchor = anchor::kTop, .name = "matchEntry"})->setVisible(false);
    refreshChallengeInfo();
    refreshPostCard();
}

// Builds the frame that the three entries share: a picture, a title band, a play button and a
// clock line. The same callback serves the picture and the button. The returned pointers let the
// refresh methods change texts and pictures later without building the entry again.
UI_HallPageStart::Entry UI_HallPageStart::makeEntry(const std::string& title, const std::string& caption,
                                                    bool countsDown, const Callback& open) {
    const char* board = QHUtilities::IsABTestV14_C() ? "UI/hall/displayBanNew.png" : "UI/hall/display_ban.png";
    const bool join = usesJoinStyle();
    Entry entry{.panel = hall::makeHolder(board)};
    auto* frame = entry.panel->add(Sprite::create(board), {.at = entry.panel->centre(), .z = 1});

    entry.pictureBg =
        frame->add(Sprite::create("UI/hall/centerPicBg.png"), {.at = frame->point(0.5f, 0.55f) - Vec2{3, 2}});
    entry.pictureButton =
        entry.pictureBg->add(hall::makeHitArea("UI/hall/centerPicBg.png", open), {.at = entry.pictureBg->centre()});
    // In the join look only the button below answers, not the picture.
    entry.pictureButton->setEnabled(!join);

    auto* band = frame->add(Sprite::create("UI/hall/centerTitleBg.png"),
                            {.at = frame->point(0.5f, 0.8f) + Vec2{0, 8}, .anchor = anchor::kTop});
    entry.title =
        band->add(UIResMgr::creatLabel(title, 25, {255, 244, 234}, band->width() * (countsDown ? 0.8f : 0.9f)),
                  {.at = band->centre() + Vec2{0, 4}});

    auto* play = frame->add(Button::create(join ? kJoinButton : kPlainButton, open),
                            {.at = frame->point(0.5f, 0.15f), .name = "play"});
    const float captionWidth = play->width() * 0.8f;
    entry.playButton = play;
    entry.caption =
        play->add(join ? UIResMgr::creatTTFLabel(caption, 30, kJoinInk, captionWidth, 0, true, {kJoinEdge, 2})
                       : hall::makeEmbossedLabel(caption, 30, hall::kButtonInk, captionWidth),
                  {.at = play->centre() + Vec2{0, 2}});
    // Added to the panel and not to the frame, whose higher z lets it cover the upper part of the
    // clock line.
    entry.clock = addClockLine(entry.panel, countsDown);
    return entry;
}

void UI_HallPageStart::makeChallengeEntry() {
    m_challenge = makeEntry("daily_challenge", "dailyPlayBtn1", false, [this] { toChallengeCallBack(); });
    // Overrides makeEntry: in the four-tab hall the challenge's picture never answers, even where
    // the join look is off.
    m_challenge.pictureButton->setEnabled(!m_isV3B);
    auto* picture = m_challenge.pictureBg->add(Sprite::create(kPictureWindow), {.at = m_challenge.pictureBg->centre()});
    // Has no picture until refreshChallengeInfo gives it the month's trophy.
    m_trophy = picture->add(Sprite::create(), {.at = picture->point(0.5f, 0.41f), .scale = 0.57f});
}

void UI_HallPageStart::makePostcardEntry() {
    // The title stays empty until showEventEntries knows which event is running.
    m_postcard = makeEntry("", "button_start", true, [this] { toPostcardCallBack(); });
    auto* stencil = Sprite::create(kPictureWindow);
    auto* window = m_postcard.pictureBg->add(ClippingNode::create(stencil), {.at = m_postcard.pictureBg->centre()});
    window->setAlphaThreshold(0);
    m_postcardPicture = window->add(Sprite::create(postcardPath(0, 1)));
    const Size card = m_postcardPicture->getContentSize();
    // The larger ratio fills the window in both directions. For a window of 200 by 150, a card of
    // 400 by 300 gets max(0.5 + 0.1, 0.5) = 0.6. The scale is set once, from the default card;
    // refreshPostCard changes the picture without measuring again. The check avoids dividing by
    // the height of an empty picture.
    if (card.height > 0)
        m_postcardPicture->setScale(std::max(stencil->height() / card.height + 0.1f, stencil->width() / card.width));
}

void UI_HallPageStart::makeMatchEntry() {
    m_match = makeEntry("rank_title", "joinBtn", true, toMatchCallBack);
    auto* picture =
        m_match.pictureBg->add(Sprite::create("UI/hall/matchCenterBg.png"), {.at = m_match.pictureBg->centre()});
    auto* icon = picture->add(Sprite::create("UI/hall/matchIcon.png"), {.at = picture->centre() - Vec2{0, 22}});
    m_matchRankLabel = icon->add(hall::makeEmbossedLabel("", 40, {157, 69, 7}, 60, {255, 237, 131}),
                                 {.at = icon->point(0.5f, 0.6f) - Vec2{2, 0}, .name = "place"});
}

void UI_HallPageStart::addScrollingRow() {
    const Size view{width(), m_challenge.panel->height() + 100};
    m_centerScroll = add(ObtuseScrollView::create(view, ScrollView::Direction::Horizontal),
                         {.at = Vec2{0, m_centerTop}, .anchor = anchor::kTopLeft});
    m_centerScroll->setObtuseOffsetX(30);
    // Wide enough for three panels but no narrower than the view: panels of 400 need 1200, while a
    // view of 1300 keeps 1300.
    m_centerScroll->setInnerSize({std::max(3 * m_challenge.panel->width(), view.width), view.height});
}

// With three tabs one calendar serves both kinds of event, so at most one event entry stands
// beside the challenge.
void UI_HallPageStart::refreshCenterButton() {
    if (m_isV3B) return refreshCenterButtonV3B();
    const int type = ActivityManager::instance()->getType();
    showEventEntries(isEventUnfinished() && type == kPostCardEvent, isEventUnfinished() && type == kMatchEvent);
    placeEntries({width() / 2, m_centerTop});
}

// The row scrolls only when it holds all three entries.
void UI_HallPageStart::refreshCenterButtonV3B() {
    // With four tabs the two events have calendars of their own and can run together.
    showEventEntries(isEventUnfinished(), MatchManager::instance()->getIsOpen());
    const bool allThree = m_postcard.panel->isVisible() && m_match.panel->isVisible();
    m_centerScroll->setTouchEnabled(allThree);
    // Undoes an earlier scroll; otherwise one or two entries could stay shifted with no way to
    // scroll them back.
    if (!allThree) m_centerScroll->setOffset({});
    // Three entries are centred in the whole scrolled width, fewer in the visible part. The latter
    // holds because the offset has just been reset.
    placeEntries((allThree ? m_centerScroll->getContainer() : m_centerScroll)->point(0.5f, 1));
}

void UI_HallPageStart::showEventEntries(bool postcard, bool match) {
    m_postcard.panel->setVisible(postcard);
    if (postcard) {
        const auto& events = *ActivityManager::instance();
        hall::setCaption(m_postcard.title, events.getActivityName(events.getID()));
        m_postcard.clock->setText(countdown(events));
    }
    // Read before the visibility changes. The rank is fetched only when the entry appears, and
    // only after the panel is visible, since refreshMatchRank ignores a hidden one; the countdown
    // is renewed on each call.
    const bool wasHidden = !m_match.panel->isVisible();
    m_match.panel->setVisible(match);
    if (!match) return;
    if (wasHidden) refreshMatchRank();
    m_match.clock->setText(countdown(matchCalendar()));
}

// Spreads the visible entries evenly around the given point. With panels 300 wide and a centre at
// 540, three stand 310 apart at 230, 540 and 850, two stand 320 apart at 380 and 700, and a single
// one stands at 540.
void UI_HallPageStart::placeEntries(Vec2 topCentre) {
    std::vector<Node*> shown{m_challenge.panel, m_postcard.panel, m_match.panel};
    std::erase_if(shown, [](const Node* panel) { return !panel->isVisible(); });
    const float panelWidth = m_challenge.panel->width();
    const float pitch = shown.size() == 3 ? panelWidth / 2 + kPanelGap : panelWidth + 20;
    // The challenge panel is not hidden by any method here, so the list has at least one entry and
    // the unsigned subtraction does not wrap.
    topCentre.x -= pitch * static_cast<float>(shown.size() - 1) / 2;
    for (Node* panel : shown) {
        panel->setPosition(topCentre);
        topCentre.x += pitch;
    }
}

// Counts the levels won before the first 0 and moves on one card at 7, 21, 35 and 49. With 22 won
// in a row two marks are reached, which gives card 3; wins after a gap do not count. The result
// runs from 1, also for an empty list, to 5.
int UI_HallPageStart::postcardNumber(const std::vector<int>& levelFlags) {
    const auto wonInARow = std::ranges::find(levelFlags, 0) - levelFlags.begin();
    return 1 + static_cast<int>(
                   std::ranges::count_if(std::array{7, 21, 35, 49}, [&](int step) { return wonInARow >= step; }));
}

void UI_HallPageStart::refreshPostCard() {
    // Comes before the early return, so the row is brought up to date even when no postcard event
    // is running.
    refreshCenterButton();
    auto* events = ActivityManager::instance();
    if (!isEventUnfinished() || events->getType() != kPostCardEvent) return;
    const ActivityData* record = events->getCurrActivityData();
    const std::string path = postcardPath(events->getResId(), record ? postcardNumber(record->levelFlags) : 1);
    // Falls back to the default card if the event's picture is not among the files.
    m_postcardPicture->setPicture(Files::exists(path) ? path : postcardPath(0, 1));
}

void UI_HallPageStart::refreshChallengeInfo() {
    const auto today = plinvo::Sta::today();
    const bool done = isChallengeDone(today);

    m_trophy->setPicture(fmt::format("UI/challenge/jiangbei/{}/djiangbei1.png", today.month));
    m_challenge.clock->setText(fmt::format("{}.{}", today.month, today.day));
    hall::setCaption(m_challenge.caption, done ? "dailyPlayBtn2" : "dailyPlayBtn1");
    // The exchange stands first so that the new state is stored in either look. Past this line the
    // button is repainted only when the state has changed, and only in the join look.
    if (std::exchange(m_challengeDone, done) == done || !usesJoinStyle()) return;
    m_challenge.playButton->setBackground(NineSlice::create(done ? kPlainButton : kJoinButton));
    m_challenge.caption->setTextColor(done ? hall::kButtonInk : kJoinInk);
    m_challenge.caption->setOutline(done ? hall::kButtonEmboss : kJoinEdge, 2);
}

void UI_HallPageStart::refreshMatchRank() {
    // A hidden entry is skipped; showEventEntries calls this again when the entry appears.
    if (!m_match.panel->isVisible()) return;
    m_matchRankLabel->setText(
        getRankStr(MatchGameManager::getInstance()->getSelfCurMatchGameOrder(MatchSortType::TotalScore)));
    if (rules::player().getIsJoinMatchGame(matchCalendar().getID())) hall::setCaption(m_match.caption, "set_button3");
}

// A place below 1 is no rank and leaves the label blank.
std::string UI_HallPageStart::getRankStr(int place) { return place < 1 ? std::string() : localizedPlace(place); }

void UI_HallPageStart::toChallengeCallBack() const {
    QHUtilities::showTransparentMask(0.5f);
    const auto today = plinvo::Sta::today();
    // With today's challenge done, the button leads to the challenge page instead of a game. The
    // four-tab hall is created anew on that tab, while the three-tab hall is only told to change.
    if (isChallengeDone(today)) {
        TAData::SendEventButton(TaEventBtnType::ChallengeMore);
        const int tab = hall::tabOf(hall::Page::Challenge);
        return m_isV3B ? UI_Creator::createHallScene({.tab = tab}) : Notifications::post("EVENT_CHANGE_HALL_TAP", tab);
    }
    TAData::SendEventButton(TaEventBtnType::Challenge);
    // The date has to be in place before GoToGame, as the call itself passes nothing on.
    GameDelegate::challengeYear = today.year;
    GameDelegate::challengeMonth = today.month;
    GameDelegate::challengeDay = today.day;
    QHUtilities::GoToGame();
    UI_HallScene::playInterAd(AdRequest::LeaveScreenInterstitial);
}

void UI_HallPageStart::toPostcardCallBack() const {
    QHUtilities::showTransparentMask(0.5f);
    TAData::SendEventButton(TaEventBtnType::JourneyMain);
    playButtonSound();
    // The three-tab hall has no postcard page, so the cards open as a layer over the scene.
    if (m_isV3B) return UI_Creator::createHallScene({.tab = hall::tabOf(hall::Page::Postcards)});
    showOverScene(UI_PostCardLayer::create(false, false));
}

void UI_HallPageStart::toMatchCallBack() {
    playButtonSound();
    showOverScene(UI_MatchDialog::create(E_MatchOpenType::FromHall));
}
