/*
 * Builds the visible parts of the postcard screen on the host node. `build` first copies the
 * running event's state from the ActivityManager into the members, and the add functions then read
 * those members. The background and the two bars are made before the level path, because the path
 * fills exactly the gap that the bars leave. Buttons and path report back through callbacks that
 * hold `this`, so the screen has to live as long as the nodes it made.
 */
#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/events/postcard/PostcardPath.h"
#include "game/UI/events/postcard/PostcardScreen.h"
#include "game/events/ActivityManager.h"
#include "game/events/PostcardProgress.h"

namespace {

// Picks both the background picture and, through `getProgressId`, the colours of the path, so the
// two change together. Background 1 gives path colours 4.
constexpr int kBgId = 1;
// Both are measured from the bar's lower edge. The bar grows upwards by the safe area, so whatever
// stands at the middle height stays clear of it.
constexpr float kTopBarHeight = 120, kTopBarMiddle = 61;
constexpr Shadow kCaptionShadow{shadow_color, {0, -1}};

// An index outside the table, negative or too large, gives 1, so an unknown id still gets a usable
// number.
int lookUp(std::span<const int> table, int index) { return index >= 0 && index < std::ssize(table) ? table[index] : 1; }

}  // namespace

// The picture set is the index, counted from 0: set 3 gives background 6, while set 24 lies past
// the end and gives 1.
int PostcardScreen::getBgId() {
    constexpr int byPictureSet[] = {4, 2, 2, 6, 1, 7, 3, 2, 1, 3, 7, 5, 6, 5, 5, 5, 1, 7, 1, 2, 3, 4, 1, 6};
    return lookUp(byPictureSet, ActivityManager::instance()->getResId());
}

// Backgrounds count from 1, hence the shift: background 4 reads the fourth entry and gives 5.
// Background 0 or 8 falls back to 1.
int PostcardScreen::getProgressId(int bgId) {
    constexpr int byBackground[] = {4, 1, 2, 5, 1, 3, 2};
    return lookUp(byBackground, bgId - 1);
}

// The members come first because the builders below read them: the last done level decides the
// caption and the state of the path, and the countdown has its seconds before the clock label is
// first refreshed.
void PostcardScreen::build(bool showRewardAfterBuild, bool fromGame) {
    auto* calendar = ActivityManager::instance();
    m_activityId = calendar->getID();
    m_lastDoneLevel = postcards::lastDoneLevel(calendar->getCurrActivityData());
    m_countdown.leftSeconds = static_cast<int>(calendar->getNowActivityLeftTime());
    m_fromGame = fromGame;
    m_inputEnabled = true;

    addBackground();
    addTopBar();
    const Node* bottomBar = addBottomBar();
    // Both bars are anchored at their lower edge, so the path runs from the top of the bottom bar
    // to the lower edge of the top bar.
    initContentScrollView(bottomBar->getPositionY() + bottomBar->height(), m_topBar->getPositionY());
    m_host.scheduleUpdate();
    // The reward waits half a second. Its group is worked out when the callback runs, from the
    // value that `m_lastDoneLevel` has then.
    if (showRewardAfterBuild) lockInputFor(0.5f, [this] { showPostcardReward(postcards::groupOf(m_lastDoneLevel)); });
}

void PostcardScreen::addBackground() {
    m_host.add(QHUI::QHPopLayer::createBlocker(), {.name = "popLayer"});
    QHUtilities::AddSemiBlackBg(&m_host, true, popLayer_bgcolor.a);

    // A page must not spill over its neighbours where the picture is wider than the window.
    const std::string picture = fmt::format("UI/activity/postcard/bg/{}.png", kBgId);
    // For a page, this sprite is only the stencil: stretched to the window, it cuts off whatever
    // lies outside. The picture that the player sees is added to `m_background` below, in either
    // case.
    if (m_form.isPage) {
        auto* window = Sprite::create(picture);
        window->setContentSize(winSize());
        window->setPosition(winCentre());
        m_background = m_host.add(ClippingNode::create(window));
    } else {
        m_background = m_host.add(Layer::create());
    }
    m_background->add(QHBgLayer::layerWithFile(picture));
}

void PostcardScreen::addTopBar() {
    const Size window = winSize();
    const float height = QHUtilities::GetSafeHeightTop() + kTopBarHeight;
    m_topBar = m_host.add(NineSlice::create("UI/activity/postcard/topBar.png", {window.width, height}),
                          {.at = Vec2{window.width / 2, window.height - height}, .z = 1, .anchor = Vec2{0.5f, 0}});

    m_backButton = Button::create(m_form.backPicture, [this] { onBtnBack(); });
    // Puts the button's outer edge 25 from the side of the window. The cup button uses the same
    // inset on the right, which is why the back button is made even on a page, where it stays
    // hidden.
    const float inset = m_backButton->width() / 2 + 25;
    m_topBar->add(m_backButton, {.at = Vec2{inset, kTopBarMiddle}, .name = "back"})->setVisible(!m_form.isPage);

    m_cupButton = m_topBar->add(Button::create("UI/challenge/new/shoucang.png", [this] { onBtnCup(); }),
                                {.at = Vec2{window.width - inset, kTopBarMiddle}, .name = "postcardCup"});
    m_cupRedDot = addRedDot(m_cupButton, ActivityManager::instance()->getIsTips());

    auto* plate =
        m_topBar->add(Sprite::create("UI/challenge/new/biaoti.png"), {.at = Vec2{window.width / 2, kTopBarMiddle}});
    // The plate is transparent and serves only as a frame: the name takes its place and its
    // greatest width from it.
    plate->setOpacity(0);
    // Two insets on each side cover a button with 25 to spare on both sides of it. With a button
    // 90 wide the inset is 70, so a window of 640 leaves at most 360 for the name.
    const float room = std::min(plate->width() * 0.8f, window.width - 4 * inset);
    plate->add(UIResMgr::creatTTFLabel(ActivityManager::instance()->getActivityName(m_activityId), 60, {251, 214, 156},
                                       room, 0, true, {{57, 19, 8}, 3}),
               {.at = plate->centre() + Vec2{0, 4}, .name = "eventName"});

    auto* help = m_host.add(Button::create("UI/activity/postcard/bangzhu.png", [this] { toGuideMenuItem(); }),
                            {.z = 2, .name = "postcardHelp"});
    // The help button hangs on the host, not on the bar, with its top edge 15 below the bar.
    help->setPosition(60, m_topBar->getPositionY() - 15 - help->height() / 2);
}

Node* PostcardScreen::addBottomBar() {
    auto* bar = NineSlice::create("UI/activity/postcard/bottomBar.png", {winSize().width + 30, 158});
    bar->setCapInsets({52, 110, 636, 120});
    // Although transparent, the bar still counts: the clock plate, the start button and the lower
    // end of the path are placed by its size.
    bar->setOpacity(0);
    // The higher of the two limits wins. A banner height of 150 with a lift of 20 gives 170, which
    // beats a safe area of 34 with a floor of 60.
    const float bottom = std::max(QHUtilities::GetBannerAndSafeHeight(false) + m_form.barLift,
                                  QHUtilities::GetSafeHeightBottom() + m_form.barFloor);
    // The path disappears behind a hedge.
    auto* hedge = m_host.add(Sprite::create("UI/activity/postcard/bg/hedge.png"),
                             {.at = Vec2{winCentre().x, bottom + bar->height() + 44}, .z = 1, .anchor = anchor::kTop});
    // Only the width is stretched. The hedge hangs from its top edge, 44 above the bar, and so
    // covers the lowest 44 of the path.
    hedge->setScaleX(winSize().width / hedge->width());
    m_host.add(bar, {.at = Vec2{winCentre().x, bottom}, .z = 1, .anchor = anchor::kBottom});

    m_timeLabel = addClockPlate(bar, bar->point(0.5f, 1), 30);
    refreshTimeLabel();

    // Levels count from 0 here and from 1 for the player, and the next level is wanted, hence 2.
    // With nothing done the value is -1 and the caption says 1; after level index 4 it says 6.
    const std::string caption = fmt::format("{0} {1}", localized("level_0"), m_lastDoneLevel + 2);
    m_startButton = makeButton(caption, [this] { onBtnStartLevel(); },
                               {.fontSize = 50, .outline = {}, .shadow = kCaptionShadow, .captionShare = 0.85f});
    bar->add(m_startButton, {.at = bar->centre() - Vec2{0, 30}, .name = "startLevel"});

    // The highest index is `kLevels - 1`, so from there on no level is left. The button is hidden
    // rather than left out, so `m_startButton` is set in every case.
    if (m_lastDoneLevel >= postcards::kLevels - 1) {
        m_startButton->setVisible(false);
        bar->add(UIResMgr::creatTTFLabel("activity_challenge", 36, white_color, bar->width() * 0.9f, 0, true,
                                         {{77, 77, 78}, 2}, kCaptionShadow),
                 {.at = bar->centre()});
    } else if (QHUtilities::IsTestMode("GameTest")) {
        addTesterButton(bar);
    }
    return bar;
}

// Needs the start button to exist, since it takes over its height. The x is counted inside the
// bar, which begins 15 left of the window, so the button's centre ends up 65 from the window's
// right side.
void PostcardScreen::addTesterButton(Node* bar) {
    auto* button =
        makeButton("Next", [this] { onBtnTestNext(); },
                   {.picture = "plexory/blueBar.png", .size = {90, 56}, .fontSize = 18, .shadow = kCaptionShadow});
    bar->add(button, {.at = Vec2{winSize().width - 50, m_startButton->getPositionY()}, .name = "skipLevel"});
}

void PostcardScreen::initContentScrollView(float bottom, float top) {
    const int pictureSet = ActivityManager::instance()->getResId();
    const bool isPage = m_form.isPage;
    // A page shows the medal set with the pictures of set 0; the dialog keeps the event's own set.
    const int resId = isPage && pictureSet == kMedalResId ? 0 : pictureSet;
    // `resId` and `isPage` are copied into the picture callback, so the path can still ask for
    // pictures after this function has returned.
    m_path = PostcardPath::create({.view = {winSize().width, top - bottom},
                                   .lastDoneLevel = m_lastDoneLevel,
                                   .postcardFile = [=](int number) { return postcardPath(resId, number, isPage); },
                                   .barColours = getProgressId(kBgId),
                                   .levelTapped = [this] { onBtnStage(); }});
    m_host.add(m_path, {.at = Vec2{0, bottom}});
}
