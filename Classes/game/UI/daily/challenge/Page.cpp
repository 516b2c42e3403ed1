// The page's fixed parts, its guide and the way to the trophy collection.
#include "common/Kit.h"
#include "game/UI/daily/ChallengeData.h"
#include "game/UI/daily/UI_DailyChallengeScene.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/UI/profile/UI_StatisticsNewDialog.h"
#include "game/UI/profile/UI_TipsDialog.h"
#include "game/model/ChallengeRecord.h"
#include "rules/Player.h"

using rules::player;

namespace {

constexpr char kBackground[] = "UI/challenge/new/bg.png";
constexpr char kPanel[] = "UI/challenge/tiao.png";
constexpr int kChallengeGuide = 2;
// With its raised tab. It may be taller than a banner.
constexpr float kTabBarHeight = 165;

// Y grows upwards, so things hung from the top subtract from this value, which already leaves out
// the safe inset. Only the beam starts at the real screen edge.
float topEdge() { return winSize().height - QHUtilities::GetSafeHeightTop(); }

// Gives the clip and its stencil the same size, with the stencil centred, so that children can be
// placed from the clip's own corner. The clip needs its content size as well as the stencil's:
// addBoard asks the clip for a relative point to place the calendar panels.
ClippingNode* makeClip(const std::string& picture, Size size) {
    auto* stencil = Sprite::create(picture);
    stencil->setContentSize(size);
    stencil->setPosition(size.centre());
    auto* clip = ClippingNode::create(stencil);
    clip->setContentSize(size);
    return clip;
}

}  // namespace

UI_DailyChallengeScene::~UI_DailyChallengeScene() {
    // Another page may have taken over the pointer before this one is destroyed, so it is cleared
    // only while it still refers to this page.
    if (instance == this) instance = nullptr;
}

bool UI_DailyChallengeScene::init(int year, int month, int day, bool justWon) {
    observe("NOTIFICATION_COLLECTION_RED_DOT", [this] { refreshRedTip(); });
    setContentSize(winSize());
    addBackground();
    initBaseUI();
    initInsetUI();

    // A game that ran across a month's end may belong to a month that has left the calendar.
    const auto playedMonth = m_calendar.offsetOf({year, month});
    // This has to follow initInsetUI, where initCanChallengeDate also writes m_offset and would
    // replace the month just played. When that month is no longer on the calendar, the latest open
    // month chosen there stays.
    m_offset = playedMonth.value_or(m_offset);
    // A win counts here only if its month can still be shown. Otherwise there is no celebration,
    // and onPageEnter treats the visit as an ordinary one that may start the guide.
    m_justWon = justWon && playedMonth;
    m_wonDay = day;
    refreshInsetUI();
    if (m_justWon) celebrate();
    if (QHUtilities::IsTestMode("GameTest")) addTesterButton();
    return true;
}

void UI_DailyChallengeScene::onPageEnter() {
    // The guide keeps out of the way of a celebration. The mask lasts 0.2 seconds longer than the
    // wait, so it is still up when the guide opens.
    if (!m_justWon) scheduleGuide(0.6f, 0.8f);
    if (UI_HallScene::instance) UI_HallScene::instance->setTopBarVisible(false);
}

void UI_DailyChallengeScene::addBackground() {
    add(QHUI::QHPopLayer::createBlocker(), {.name = "popLayer"});
    add(makeClip(kBackground, winSize()))->add(QHBgLayer::layerWithFile(kBackground));
    // One picture serves both corners. For side 0 it stands at x 0 with scale 1; for side 1 it
    // stands at x = width with scale -1, which mirrors it about its left edge so that it reaches
    // back into the screen.
    for (const float side : {0.0f, 1.0f}) {
        add(Sprite::create("UI/challenge/new/bough.png"),
            {.at = Vec2{side * width(), topEdge() - 95}, .anchor = anchor::kTopLeft})
            ->setScaleX(1 - 2 * side);
    }
    auto* beam =
        add(NineSlice::create("UI/challenge/new/beam.png"), {.at = point(0.5f, 1), .z = 1, .anchor = anchor::kTop});
    // The beam hangs from the real top of the screen and grows by the inset, so its usual height
    // remains below the inset. With an inset of 40, a beam 100 high becomes 140.
    beam->setContentSize({width(), beam->height() + QHUtilities::GetSafeHeightTop()});
}

void UI_DailyChallengeScene::initBaseUI() {
    auto* title = add(Sprite::create("UI/challenge/new/biaoti.png"),
                      {.at = Vec2{width() / 2, topEdge() - 5}, .z = 1, .anchor = anchor::kTop});
    // The picture is fully transparent but still serves as a measure: the label takes its width
    // limit and place from it, and the collection button its height on the screen.
    title->setOpacity(0);
    title
        ->add(UIResMgr::creatLabel("daily_challenge", 60, {251, 214, 156}, title->width()),
              {.at = title->centre() + Vec2{0, 3}})
        ->setOutline({57, 19, 8}, 3);

    const float y = title->boundingBox().centre().y;
    auto* collection = add(Button::create("UI/challenge/new/shoucang.png", [this] { onCollectBtn(); }),
                           {.at = Vec2{width() - 10, y}, .z = 1, .anchor = anchor::kRight, .name = "collection"});
    m_redDot = collection->add(Sprite::create(kRedDot), {.at = collection->topRight() - Vec2{10, 10}});
    // Needs m_redDot, which has only just been made; later changes arrive through the observer set
    // up in init.
    refreshRedTip();
    add(Button::create("UI/common/fanhui.png"), {.at = Vec2{10, y}, .anchor = anchor::kLeft})->setVisible(false);
}

void UI_DailyChallengeScene::initInsetUI() {
    initBg();
    initCanChallengeDate();
}

// Keeps the present offset when no month is open.
void UI_DailyChallengeScene::initCanChallengeDate() { m_offset = m_calendar.latestOpenMonth().value_or(m_offset); }

void UI_DailyChallengeScene::initBg() {
    // Built for the month shown at this moment, before initCanChallengeDate and init settle the
    // offset. init therefore calls refreshInsetUI once the final month is known.
    m_trophy = Sprite::create(trophyPicture(shownMonth().month));
    auto* pedestal = Sprite::create("UI/challenge/new/anji.png");
    auto* board = NineSlice::create("UI/challenge/new/ban_zhuo.png");

    // The content must clear whichever reaches higher, the banner or the tab bar on top of the
    // bottom inset, with 10 to spare. With an inset of 34 and a banner height of 180, the tab bar
    // wins with 199 and bottom becomes 209.
    const float bottom =
        std::max(QHUtilities::GetBannerAndSafeHeight(false), QHUtilities::GetSafeHeightBottom() + kTabBarHeight) + 10;
    const float room = topEdge() - 110 - bottom;
    // The parts overlap, so their heights add up to more than the stack. The pedestal reaches 69
    // over the trophy's foot, less the 12 left free above the trophy, which makes 57; the board
    // reaches 73 over the pedestal. The board's lower edge thus lands at y 0 of the content, and
    // these numbers must change together with the offsets used below.
    const float tall = m_trophy->height() + pedestal->height() + board->height() - 57 - 73;
    const float middle = width() / 2;
    // The stack is only ever shrunk: a room of 900 for a height of 1000 gives 0.9, while a larger
    // room leaves the scale at 1.
    auto* content =
        add(Node::create(),
            {.at = Vec2{middle, bottom + room / 2}, .anchor = anchor::kCentre, .scale = std::min(1.0f, room / tall)});
    content->setContentSize({width(), tall});

    m_trophyPlace = {middle, tall - m_trophy->height() - 12};
    content->add(Sprite::create("UI/challenge/new/window.png"), {.at = m_trophyPlace + Vec2{0, 100}});
    content->add(m_trophy, {.at = m_trophyPlace, .z = 1, .anchor = anchor::kBottom, .name = "trophy"});
    content->add(pedestal, {.at = m_trophyPlace + Vec2{0, 69}, .anchor = anchor::kTop});
    // The pedestal must already be in place here, because the board's top is measured from the
    // pedestal's lower edge.
    addBoard(content->add(board, {.at = Vec2{middle, pedestal->boundingBox().y + 73}, .anchor = anchor::kTop}));

    const float y = m_trophy->boundingBox().centre().y;
    m_leftArrow = content->add(Button::create("UI/challenge/left.png", [this] { toChangeMonth(-1); }),
                               {.at = Vec2{80, y}, .name = "earlier"});
    m_rightArrow = content->add(Button::create("UI/challenge/right.png", [this] { toChangeMonth(1); }),
                                {.at = Vec2{width() - 80, y}, .name = "later"});
}

void UI_DailyChallengeScene::addBoard(Node* board) {
    const auto addLabel = [board](float xShare, std::string_view name) {
        return board->add(UIResMgr::creatLabel("", 36, {246, 228, 160}),
                          {.at = board->point(xShare, 0.96f), .anchor = anchor::kLeft, .name = name});
    };
    m_dateLabel = addLabel(0.05f, "date");
    board->add(Sprite::create(kWinMark), {.at = board->point(0.78f, 0.96f), .scale = 0.75f});
    m_progressLabel = addLabel(0.83f, "progress");

    m_panel = NineSlice::create(kPanel);
    // The clip is one panel wide, plus 1, so a panel moved sideways out of its place is cut off at
    // the edges.
    auto* clip = board->add(makeClip(kPanel, {m_panel->width() + 1, height()}),
                            {.at = board->point(0.5f, 1) + Vec2{4, -60}, .z = 2, .anchor = anchor::kTop});
    m_panelPlace = clip->point(0.5f, 1) - Vec2{0, 10};
    clip->add(m_panel, {.at = m_panelPlace, .anchor = anchor::kTop, .name = "calendar"});
    // The spare lies exactly on the first panel and is hidden, so both share m_panelPlace as their
    // resting place.
    m_sparePanel = clip->add(NineSlice::create(kPanel), {.at = m_panelPlace, .anchor = anchor::kTop});
    m_sparePanel->setVisible(false);

    // The loop runs over the addresses of the two members so that both bars are made alike. Their
    // place is measured on the board, 95 above its lower edge, but they are children of the clip,
    // hence the way through world coordinates.
    for (Node** bar : {&m_startBar, &m_spareBar}) {
        *bar = clip->add(Sprite::create("UI/challenge/tiao2.png"),
                         {.at = clip->toLocal(board->toWorld({board->width() / 2, 95}))});
        (*bar)->setOpacity(0);
    }
    m_spareBar->setVisible(false);
}

void UI_DailyChallengeScene::onBtnTestNext() {
    const auto [year, month] = shownMonth();
    // Has to be read before recordChallenge, which marks the day as won. On a day won earlier the
    // hall then opens without a new win to celebrate.
    const bool firstWin = !shownMonth().isWon(m_selectedDay);
    recordChallenge({year, month, m_selectedDay}, true);
    UI_Creator::createHallScene(
        {.tab = hall::challengeTab(), .year = year, .month = month, .day = m_selectedDay, .challengeWon = firstWin});
}

void UI_DailyChallengeScene::addTesterButton() {
    add(makeButton("Next", [this] { onBtnTestNext(); }, {.picture = UI_BUTTON_BLUE_SMALL}),
        {.at = Vec2{width() - 75, topEdge() - 145}, .z = 1, .scale = 0.5f});
}

void UI_DailyChallengeScene::refreshRedTip() { m_redDot->setVisible(player().getIsGetOneCup()); }

void UI_DailyChallengeScene::onCollectBtn() {
    // The button is dead from scheduleGuide until showGuide, so that a tap cannot leave the page
    // while the guide is still due.
    if (!m_collectEnabled) return;
    playButtonSound();
    player().setIsGetOneCup(false);
    UI_Creator::createHallScene({.tab = hall::tabOf(hall::Page::Statistics), .crossFade = false});
    // The dialog is looked up only after the hall has been created on its statistics tab. If there
    // is none, the hall simply stays on that tab.
    if (auto* statistics = UI_StatisticsNewDialog::instance) {
        statistics->setTabIdx(1, 0);
        statistics->updateUI();
    }
}

// Does nothing when the player's record already has this guide marked as shown. Otherwise it locks
// the collection button, and showGuide, run by the timer, unlocks it again.
void UI_DailyChallengeScene::scheduleGuide(float wait, float blockSeconds) {
    if (player().getFirstShowActionGuide(kChallengeGuide)) return;
    m_collectEnabled = false;
    QHUtilities::showTransparentMask(blockSeconds);
    timers().once("showGuide", wait, [this] { showGuide(); });
}

void UI_DailyChallengeScene::showGuide() {
    m_collectEnabled = true;
    showOverScene(UI_TipsDialog::create(TipsType::Challenge));
}
