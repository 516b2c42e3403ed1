/*
 * Holds what the ranking screens share: backdrop, title bar, countdown, podium refresh, list area,
 * guide and the ways out. A derived dialog calls addBackdrop first, because it sets m_topY and
 * m_afterGame, which the later steps read, then adds its parts, and calls open last. open starts
 * the clock and loads the list a moment later, after which didLoadList lets the derived class act
 * on finished rows. m_afterGame decides the look and whether leaving resumes the game or returns
 * to the hall.
 */
#include "game/UI/events/leaderboard/LeaderboardDialog.h"

#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/profile/UI_HeadSculptureDialog.h"
#include "game/scene/GameDelegate.h"

namespace {

// On a screen with less room than this, the list is scaled down.
constexpr float kListAreaHeight = 1100;
// Leaves a margin for the plate, which swells as it travels.
constexpr float kLargestListScale = 0.9f;

}  // namespace

void LeaderboardDialog::addBackdrop(bool afterGame, const std::string& picture) {
    m_afterGame = afterGame;
    m_topY = winSize().height - QHUtilities::GetSafeHeightTop();
    add(QHUI::QHPopLayer::createBlocker(), {.name = "popLayer"});
    m_bgLayer = add(QHBgLayer::layerWithFile(picture));
    m_semiBlackBg = QHUtilities::AddSemiBlackBg(this);
    m_semiBlackBg->setVisible(afterGame);
}

void LeaderboardDialog::initTopBaseUI() {
    m_titleSprite = add(Sprite::create("UI/challenge/new/biaoti.png"),
                        {.at = Vec2{kSizeDevice.width / 2, m_topY - 5}, .anchor = anchor::kTop});
    const float line = m_titleSprite->boundingBox().centre().y;
    m_backButton = add(Button::create("UI/activity/match/fanhui.png", [this] { toCloseMenuItem(); }),
                       {.at = Vec2{10, line}, .z = 5, .anchor = anchor::kLeft, .name = "back"});
    m_infoButton = add(Button::create("UI/activity/match/info.png", [this] { toGuideMenuItem(); }),
                       {.at = Vec2{winSize().width - 10, line}, .z = 5, .anchor = anchor::kRight, .name = "info"});
}

void LeaderboardDialog::setTitle(Label* title) {
    m_titleSprite->add(title, {.at = m_titleSprite->centre() + Vec2{0, 3}, .name = "title"});
}

void LeaderboardDialog::addCountdown(double secondsLeft) {
    m_countdown.leftSeconds = static_cast<int>(secondsLeft);
    m_clockBg = add(Sprite::create("UI/activity/match/clockBg.png"), {.at = Vec2{kSizeDevice.width / 2, m_topY - 120}});
    m_timeLabel = addClockFace(m_clockBg, 30);
    refreshTimeLabel();
}

void LeaderboardDialog::refreshTimeLabel() { m_timeLabel->setText(timeText(m_countdown.leftSeconds)); }

void LeaderboardDialog::update(float dt) {
    if (!m_countdown.tick(dt)) return;
    refreshTimeLabel();
    if (m_countdown.leftSeconds == 0) didRunOutOfTime();
}

// Empties each flag before filling it, so it can be called repeatedly. With only two rows, the
// third flag is cleared and stays bare.
void LeaderboardDialog::refreshTopPlayerInfo() {
    for (int index = 0; Sprite * podium : m_podiums) {
        podium->removeAllChildren();
        if (index < rowCount()) createTopPlayerInfo(podium, index++);
    }
}

void LeaderboardDialog::addListArea(float listTop, const ListLook& look) {
    m_look = look;
    // Scales with the room below listTop, up to the limit: 880 gives 0.8, while 1200 would give
    // 1.09 and is held at 0.9.
    m_contentNode = add(Node::create(), {.at = Vec2{kSizeDevice.width / 2, listTop + (m_afterGame ? 80 : 0)},
                                         .anchor = anchor::kTop,
                                         .scale = std::min(kLargestListScale, listTop / kListAreaHeight)});
    m_contentNode->setContentSize({kSizeDevice.width, listTop});
    m_listFrame = m_contentNode->add(Sprite::create("UI/activity/match/scroll_frame.png"),
                                     {.at = m_contentNode->point(0.5f, 1), .anchor = anchor::kTop});
    m_listFrame->setOpacity(0);
    m_topShade = addShade("UI/activity/match/shangzhezhao.png", anchor::kTop);
    m_bottomShade = addShade("UI/activity/match/xiazhezhao.png", anchor::kBottom);

    // Places 1 to 5 count as visible when the list opens, so the separate bar is needed from place
    // 6 on. A place of 0 also passes, and then no bar shows.
    m_isSelfRowInView = m_selfOrder < 6;
    m_selfRowBar = m_contentNode->add(Sprite::create(look.ownBar),
                                      {.at = m_listFrame->getPosition() - Vec2{0, m_listFrame->height() + 40},
                                       .z = 2,
                                       .anchor = anchor::kTop,
                                       .name = "selfRowBar"});
    m_selfRowBar->setVisible(!m_isSelfRowInView && !m_afterGame);

    m_doneButton = add(Button::create(UI_SETTING_BUTTON_GREEN, [this] { toDoneMenuItem(); }));
    m_doneButton->add(UIResMgr::creatLabel(m_afterGame ? "button_continue" : "button_ok", 50, white_color,
                                           m_doneButton->width() * 0.8f, m_doneButton->height() * 0.8f),
                      {.at = m_doneButton->point(0.5f, textInbuttonPty_B)});
    placeShadesAndButton(125, 35, m_selfRowBar->height() + 60);
}

// The inverse scale undoes that of the content node, so that the shade spans the full window: at
// 0.8 it gets 1.25. In the hall it starts transparent, after a game opaque, and hidden in both
// cases.
Sprite* LeaderboardDialog::addShade(const char* hallPicture, Vec2 anchor) {
    auto* shade = m_contentNode->add(Sprite::create(m_afterGame ? "UI/activity/match/blackzhezhao.png" : hallPicture),
                                     {.z = 1, .anchor = anchor, .scale = 1 / m_contentNode->getScale()});
    shade->setContentSize({winSize().width, shade->height()});
    shade->setOpacity(m_afterGame ? 255 : 0);
    shade->setVisible(false);
    return shade;
}

void LeaderboardDialog::placeShadesAndButton(float topShadeDrop, float shadeGap, float buttonDrop) {
    m_topShade->setPosition(m_listFrame->getPosition() - Vec2{0, topShadeDrop});
    m_bottomShade->setPosition(m_topShade->getPosition() - Vec2{0, kTableSize.height + shadeGap});
    // The bar sits in the scaled content node and the button directly in the dialog, so the point
    // has to pass through world coordinates.
    m_doneButton->setPosition(toLocal(m_contentNode->toWorld(m_selfRowBar->getPosition() - Vec2{0, buttonDrop})));
}

// Input stays off until showGuide turns it on again, and the pending flag tells derived dialogs to
// hold back their rank animation. The mask of 0.8 s covers the wait of 0.6 s.
void LeaderboardDialog::scheduleGuide() {
    QHUtilities::showTransparentMask(0.8f);
    m_isInputEnabled = false;
    m_isGuidePending = true;
    timers().once("guide", 0.6f, [this] { showGuide(); });
}

void LeaderboardDialog::open(float titleDrop, float clockDrop) {
    observe(NOTIFICATION_SELECT_SELF, [this](const Notice& notice) { onSelectSelfEvent(notice); });
    observe("EVENT_PROFILE_CLOSE", [this] { personDialogClose(); });
    scheduleUpdate();
    // The order matters: the player's own bar is filled first, then the list is loaded, and only
    // then may didLoadList look for rows. All this happens before a scheduled guide appears at 0.6
    // s.
    timers().once("list", 0.1f, [this] {
        m_selfRowCell = mountRow(m_selfRowBar, m_selfData);
        loadScrollView();
        didLoadList();
    });
    adjustUIByOpenType(titleDrop, clockDrop);
    QHUtilities::DoPopDialogAnim(this);
}

// From the hall the layout already fits, so only the flags are filled and both distances go
// unused. After a game the buttons, backdrop and flags are hidden and the rest moves into the
// freed space.
void LeaderboardDialog::adjustUIByOpenType(float titleDrop, float clockDrop) {
    if (!m_afterGame) return refreshTopPlayerInfo();
    for (Node* part : std::initializer_list<Node*>{m_backButton, m_infoButton, m_bgLayer, m_podiums[0], m_podiums[1],
                                                   m_podiums[2]}) {
        // A derived dialog need not have made every one of these parts.
        if (part) part->setVisible(false);
    }
    m_titleSprite->setPositionY(m_topY - titleDrop);
    m_clockBg->setPositionY(m_topY - clockDrop);
    placeShadesAndButton(65, 150, 220);
}

void LeaderboardDialog::toDoneMenuItem() {
    if (!m_isInputEnabled) return;
    if (m_afterGame) {
        QHUtilities::showTransparentMask(0.5f);
        QHUtilities::DoVanishAnim(this, 0, 0.3f, 1, true);
        return handBackToGame();
    }
    playButtonSound();
    removeFromParent();
    GameDelegate::gamePlayModel = GameDataService::getGameInstance()->getLastChooseGameMode();
    QHUtilities::GoToGame();
    didStartGame();
}

// Several ways out can lead here, such as the button and the end of the activity. The flag lets
// only the first of them resume the game.
void LeaderboardDialog::handBackToGame() {
    if (!std::exchange(m_hasHandedBack, true)) resumeGame();
}

void LeaderboardDialog::toCloseMenuItem() {
    if (!m_isInputEnabled) return;
    QHUtilities::showTransparentMask(0.5f);
    // Keeps a second tap during the closing animation from sending the notices of didGoBack again.
    m_backButton->setEnabled(false);
    playCloseSound();
    QHUtilities::DoCloseDialogAnim(this);
    didGoBack();
    if (QHUtilities::IsABTestV3_B()) Notifications::post("EVENT_PROCESS_HALL_NEXT_POP");
}

void LeaderboardDialog::toGuideMenuItem() {
    if (!m_isInputEnabled) return;
    playButtonSound();
    showGuide();
}

void LeaderboardDialog::showGuide() {
    // Undoes the lock set by scheduleGuide. When the info button leads here, input is already on.
    m_isInputEnabled = true;
    showOverScene(createGuide());
}

void LeaderboardDialog::onSelectSelfEvent(const Notice& notice) {
    const auto* row = dynamic_cast<LeaderboardRow*>(notice.valueOr<Node*>(nullptr));
    // A tap on a list row is ignored while the list is being dragged. A loose row, or a notice
    // that carries no row, opens the profile regardless.
    if (row && row->index() >= 0 && m_tableView && m_tableView->isDragging()) return;
    openProfile();
}

void LeaderboardDialog::openProfile() {
    if (!m_afterGame) showOverScene(UI_HeadSculptureDialog::create(), kOverDialogZ);
}

void LeaderboardDialog::dressAsPlayer(Contestant& entry) const {
    entry.nick_name = leaderboard::playerName();
    entry.picture_Id = QHUtilities::getCurHeadAllIdx();
}

// The name or picture may have changed in the profile, and copies of them stand in m_selfData, the
// own bar, the list and the flags, so each is renewed.
void LeaderboardDialog::personDialogClose() {
    dressAsPlayer(m_selfData);
    if (m_selfRowCell) m_selfRowCell->SetData(LeaderboardRow::kLoose, m_selfData, false);
    if (const int row = findSelfRank(m_rankList); row >= 0) {
        dressAsPlayer(m_rankList[row]);
        // findSelfRank counts from 0 and rowOf from 1. A row that is not built needs no redraw, as
        // its entry in m_rankList is already renewed.
        if (rowOf(row + 1)) m_tableView->refreshRow(row);
    }
    refreshTopPlayerInfo();
}
