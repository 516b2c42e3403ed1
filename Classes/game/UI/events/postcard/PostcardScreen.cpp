/*
 * Handles the postcard page's taps, notices and clock. One flag, `m_inputEnabled`, blocks the
 * level buttons while the page waits or is being left. Before a level is entered or completed, the
 * page first asks `catchUpWithCalendar` and stops if that returns true. Levels are counted from 0
 * in the page's progress and from 1 in the calls to the activity manager.
 */
#include "game/UI/events/postcard/PostcardScreen.h"

#include "common/Kit.h"
#include "game/UI/events/UI_PostcardRewardDialog.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/profile/UI_StatisticsNewDialog.h"
#include "game/UI/profile/UI_TipsDialog.h"
#include "game/events/ActivityManager.h"
#include "game/events/PostcardProgress.h"

void PostcardScreen::observeEvent() {
    m_host.observe("EVENT_ACTIVITY_END", [this] { activityEndTip(); });
    m_host.observe("NOTIFICATION_COLLECTION_RED_DOT", [this] { refreshRedTip(); });
}

// The wait runs on a child, so that it ends with a rebuild and leaves the page's own slide alone.
void PostcardScreen::lockInputFor(float seconds, Callback then) {
    m_inputEnabled = false;
    // `then` runs before the unlock, so a lock that it sets itself would be lifted straight away.
    // If the background is removed during the wait, neither of the two runs.
    m_background->run(sequence(delay(seconds), call(std::move(then)), call([this] { m_inputEnabled = true; })));
}

void PostcardScreen::showGuideIfNew() {
    if (GameDataService::getGameInstance()->getFirstShowActionGuide(static_cast<int>(TipsType::Activity))) return;
    // The mask outlasts the 0.6 second wait, so it is still up when the guide opens.
    QHUtilities::showTransparentMask(0.8f);
    lockInputFor(0.6f, [this] { showGuide(); });
}

void PostcardScreen::showGuide() {
    // Unlocks before the guide goes up, without waiting for the last step of `lockInputFor`.
    m_inputEnabled = true;
    showOverScene(UI_TipsDialog::create(TipsType::Activity));
}

void PostcardScreen::showPostcardReward(int group) {
    showOverScene(UI_PostcardRewardDialog::create(group, postcards::isGiftOnly(group)), kCoverZ);
    Notifications::post("EVENT_ACTIVITY_GET_POSTCARD");
}

void PostcardScreen::refreshRedTip() { m_cupRedDot->setVisible(ActivityManager::instance()->getIsTips()); }

void PostcardScreen::refreshTimeLabel() {
    m_timeLabel->setText(ActivityManager::GetActivityTimeString(m_countdown.leftSeconds));
}

void PostcardScreen::countDown(float dt) {
    if (m_countdown.tick(dt)) refreshTimeLabel();
}

void PostcardScreen::activityEndTip() {
    // Stays locked, since both ways below leave the page.
    m_inputEnabled = false;
    if (m_fromGame) {
        goHome();
    } else {
        QHUtilities::DoCloseDialogAnim(&m_host);
    }
}

void PostcardScreen::goHome() { UI_Creator::createHallScene({.tab = hall::homeTab()}); }

bool PostcardScreen::openCollection() {
    constexpr int kPostcardsTab = 2;
    QHUtilities::showTransparentMask(0.5f);
    playButtonSound();
    ActivityManager::instance()->setActivityTips(false);
    UI_Creator::createHallScene({.tab = hall::tabOf(hall::Page::Statistics), .crossFade = false});
    // Read after the hall scene is created, because that is what should bring the dialog up. If
    // there is none, the hall stays open and the caller gets false.
    auto* statistics = UI_StatisticsNewDialog::instance;
    if (!statistics) return false;
    statistics->setTabIdx(kPostcardsTab, 0);
    statistics->updateUI();
    return true;
}

void PostcardScreen::toGuideMenuItem() {
    playButtonSound();
    showOverScene(UI_TipsDialog::create(TipsType::Activity));
    didChoose(Choice::Help);
}

void PostcardScreen::onBtnStartLevel() {
    if (!m_inputEnabled) return;
    playButtonSound();
    enterActivityGame();
    didChoose(Choice::StartLevel);
}

void PostcardScreen::enterActivityGame() {
    // Checks the lock itself, so a direct call is held back just like a tap.
    if (!m_inputEnabled || catchUpWithCalendar()) return;
    auto* calendar = ActivityManager::instance();
    const int levelCount = calendar->getActivityLevelCount(m_activityId);
    if (levelCount <= 0) return;
    // Adds 1 for the next level and 1 for counting from 1: after index 4, the fifth level, comes
    // level 6. With 49 levels all won, 50 is cut to 49 and the last level is played again.
    calendar->enterActivityGame(std::min(m_lastDoneLevel + 2, levelCount));
    // Keeps a second tap from entering the level twice.
    m_inputEnabled = false;
}

void PostcardScreen::onBtnTestNext() {
    if (!m_inputEnabled) return;
    playButtonSound();
    // Stops when no level is left, and asks the calendar only if there is one.
    if (m_lastDoneLevel >= postcards::kLevels - 1 || catchUpWithCalendar()) return;
    // Completes the next level without playing it. The result tells whether that finished a group,
    // which earns the hints below and is passed on to `reopen`.
    const bool groupCompleted = ActivityManager::instance()->endLevel(m_lastDoneLevel + 2);
    if (groupCompleted) {
        auto* player = GameDataService::getGameInstance();
        player->setGamePropTipsNum(player->getGamePropTipsNum() + postcards::kGroupHints);
    }
    reopen(groupCompleted);
}
