/*
 * Builds the hall's first page and keeps it current. init() lays out the centre row, the logo, the
 * game buttons and the side entries in that order, then connects the notices and timers that
 * refresh them. Entering the page refreshes the centre row's contents again. The continue button
 * takes its caption and game mode from the saved game, while the new game button opens the
 * difficulty choice.
 */
#include "game/UI/hall/UI_HallPageStart.h"

#include "analytics/TAData.h"
#include "commerce/AdTypes.h"
#include "common/Kit.h"
#include "game/UI/hall/DifficultyChoosePop.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/Logo.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/UI/profile/UI_TestButtonDialog.h"
#include "game/scene/GameDelegate.h"
#include "game/scene/SavedGame.h"
#include "rules/Player.h"

using rules::player;

namespace {

// The current tab stands a little proud of its bar.
constexpr float kTabBarTop = 165;
// What the logo leaves free on either side for the small entries.
constexpr float kSideRoom = 175;

}  // namespace

UI_HallPageStart::~UI_HallPageStart() {
    if (instance == this) instance = nullptr;
}

bool UI_HallPageStart::init(Size pageSize) {
    // Comes first, because width(), height() and centre() are used by everything placed below.
    setContentSize(pageSize);
    m_isV3B = QHUtilities::IsABTestV3_B();
    m_isV16C = QHUtilities::IsABTestV16_C();
    if (player().getChallengeGameOpen() && !player().getChallengeTipsShow()) player().setChallengeTipsShow(true);
    if (QHUtilities::IsTestMode("testButton")) addTestButton();

    initCenterUI();
    // Leaves 175 free on each side: a page 750 wide gives the logo 400. The cap of 1 means the
    // logo is shrunk where needed but never enlarged.
    const float logoScale = std::min(1.0f, (width() - 2 * kSideRoom) / kLogoWidth);
    add(makeLogo(), {.at = centre() + Vec2{0, 10}, .scale = logoScale});
    addGameButtons(centre().y - kLogoDepth * logoScale);
    addOfferEntry();
    // The order matters: setting up the contest can rearrange both entries, and that uses the spin
    // holder without a null check.
    if (QHUtilities::IsABTestV3_E()) {
        addSpinEntry();
        addContestEntry();
    }
    observeNotices();
    // Has to follow addContestEntry(), which sets the flag that decides whether the contest timer
    // is started.
    startClocks();
    return true;
}

// These are registered whether or not the side entries exist. The spin and contest handlers check
// for that themselves, by a null pointer and by the enabled flag.
void UI_HallPageStart::observeNotices() {
    observe("EVENT_ACTIVITY_START", [this] { refreshPostCard(); });
    observe("EVENT_ACTIVITY_END", [this] { refreshCenterButton(); });
    observe("EVENT_ACTIVITY_GET_POSTCARD", [this] { refreshPostCard(); });
    observe("EVENT_CHALLENGESCENECLOSE", [this] { refreshChallengeInfo(); });
    observe("EVENT_REFRESH_HALL_MATCH_RANK", [this] { refreshMatchRank(); });
    observe("EVENT_REFRESH_HALL_SPIN_RED_DAT", [this] { refreshSpinRedDot(); });
    observe("EVENT_REFRESH_HALL_COLLECT_ACT_INFO", [this] { refreshCollectActInfo(); });
}

void UI_HallPageStart::startClocks() {
    timers().every("entries", 2, [this] {
        refreshCenterButton();
        // The day may turn while the player sits in the hall.
        refreshChallengeInfo();
    });
    timers().every("sides", 3, [this] {
        refreshOffer();
        // Outside this test the timer only refreshes the offer; the tab notice and the spin's time
        // window are left alone.
        if (!m_isV16C) return;
        Notifications::post("NOTIFICATION_HALL_TAB_RED_DOT");
        refreshDailySpinVisible();
    });
    // Runs every second so that the countdown moves smoothly and the contest's end is noticed
    // promptly.
    if (m_collectActEnabled) timers().every("contest", 1, [this] { tickContest(); });
}

void UI_HallPageStart::onPageEnter() {
    // The page can be entered without a hall scene; the refreshes below run either way.
    if (auto* hall = UI_HallScene::instance) {
        hall->setTopBarVisible(true);
        if (m_isV3B && hall->getNeedCheckPopPage()) hall->processNextPopTask();
    }
    refreshPostCard();
    refreshChallengeInfo();
    refreshMatchRank();
}

// The two buttons are centred between the tab bar and `top`, and shrink together where that is tight.
void UI_HallPageStart::addGameButtons(float top) {
    constexpr float kGap = 20;
    m_continueBtn = Button::create("UI/hall/bottom_wood_btn.png", [this] { ContinueCallBack(); });
    m_continueBtn->setVisible(QHUtilities::CanContinueGame());
    const float captionWidth = m_continueBtn->width() * 0.56f;  // Clear of the play sign.
    m_continueModeLabel = m_continueBtn->add(hall::makeEmbossedLabel("", 44, hall::kButtonInk, captionWidth),
                                             {.at = m_continueBtn->point(0.5f, 0.6f) + Vec2{0, 6}, .name = "mode"});
    m_continueStageLabel = m_continueBtn->add(hall::makeEmbossedLabel("", 28, hall::kButtonNoteInk, captionWidth),
                                              {.at = m_continueBtn->point(0.5f, 0.3f) + Vec2{0, 6}, .name = "stage"});
    // Fills the two labels just created with empty text, so it cannot move above them.
    refreshContinueInfo();

    m_newGameBtn = Button::create("UI/hall/bottom_green_btn.png", StartCallBack);
    addCaption(m_newGameBtn, "button_new_game", {.fontSize = 50, .outline = kOnGreen, .captionShare = 0.88f});

    // `room` is the height between the tab bar and `top`. With `top` at 500 it is 335; if the
    // buttons and the gap need 360, the pair is scaled to about 0.93 and centred at 332.5.
    const float needed = m_continueBtn->height() + m_newGameBtn->height() + kGap, room = top - kTabBarTop;
    auto* both = add(Node::create(), {.at = Vec2{width() / 2, kTabBarTop + room / 2},
                                      .z = 5,
                                      .anchor = anchor::kCentre,
                                      .scale = std::min(1.0f, room / needed)});
    // The size must be set before the buttons are added, because point(0.5f, 1) is worked out from
    // it.
    both->setContentSize({width(), needed});
    both->add(m_continueBtn, {.at = both->point(0.5f, 1), .anchor = anchor::kTop, .name = "continue"});
    // Placing the top edge at the button's own height rests its foot on the bottom of the group.
    // The position does not depend on the continue button being visible, so nothing moves up when
    // that one is hidden.
    both->add(m_newGameBtn,
              {.at = Vec2{width() / 2, m_newGameBtn->height()}, .anchor = anchor::kTop, .name = "newGame"});
}

void UI_HallPageStart::addTestButton() {
    auto* button =
        add(Button::create("UI/common/anniuGreen.png", onTestButtonCallBack), {.at = point(0.1f, 0.2f), .z = 2});
    button->setRotation(270);
    button->setTitle(Label::create("TestButton ", {.font = "Arial", .size = 30}));
}

// Without a saved game the caption falls back to the last chosen mode and the player's current
// stage.
void UI_HallPageStart::refreshContinueInfo() {
    const auto saved = saved_game::load();
    const int model = saved.IsNull() ? player().getLastChooseGameMode() : json::getInt(saved, "gamePlayModel");
    const int stage = saved.IsNull() ? player().getCurrentStage() : json::getInt(saved, "stageLevel");
    hall::setCaption(m_continueModeLabel, hall::playModelKey(model));
    m_continueStageLabel->setText(fmt::format("{} {}", localized("round_title"), stage));
}

void UI_HallPageStart::ContinueCallBack() {
    QHUtilities::showTransparentMask(0.3f);
    playButtonSound();
    // Keeps a second press from starting the game twice while the change of scene is under way.
    m_continueBtn->setEnabled(false);
    TAData::SendEventButton(TaEventBtnType::Continue);
    // The mode must be restored before GoToGame(). With no saved game, the mode already set is
    // left as it is.
    if (const auto saved = saved_game::load(); !saved.IsNull())
        GameDelegate::gamePlayModel = json::getInt(saved, "gamePlayModel");
    QHUtilities::GoToGame();
    UI_HallScene::playInterAd(AdRequest::ContinueInterstitial);
}

void UI_HallPageStart::StartCallBack() {
    QHUtilities::showTransparentMask(0.3f);
    TAData::SendEventButton(TaEventBtnType::NewGame);
    playButtonSound();
    showOverScene(DifficultyChoosePop::create());
}

void UI_HallPageStart::onTestButtonCallBack() { showOverScene(UI_TestButtonDialog::create()); }

// Falls back to the new game button when there is nothing to continue. The centre is in the
// button's own coordinates, so toWorld() is needed to account for the group's position and scale.
Vec2 UI_HallPageStart::getContinueBtnPos() const {
    const Button* button = m_continueBtn->isVisible() ? m_continueBtn : m_newGameBtn;
    return button->toWorld(button->centre());
}
