// The announcements that greet the player in the hall. The queue walks its steps until one is due; that step's dialog
// sends it on when it closes.
#include "common/Overlays.h"
#include "game/UI/daily/UI_DailySpinDialog.h"
#include "game/UI/events/UI_ActivityEndDialog.h"
#include "game/UI/events/UI_ActivityOpenDialog.h"
#include "game/UI/events/UI_CollectActOpenDialog.h"
#include "game/UI/events/UI_CollectActRewardDialog.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/events/ActivityManager.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/CollectActDataManager.h"
#include "game/events/MatchManager.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using rules::player;

namespace {

namespace four_tabs {
// The numbers are the order of the walk: each step that begins makes the next number pending, and
// the first number past the last step ends the queue. Moving an entry therefore changes which
// announcement comes first.
enum Step : EActivityEndTask { kDailySpin, kEventStart, kMatchEnd, kMatchStart, kSpare, kContestReward, kContestStart };
}
namespace three_tabs {
// The same number stands for another step here than with four tabs: 0 is the event's end, and the
// daily spin comes last instead of first.
enum Step : EActivityEndTask { kEventEnd, kEventStart, kMatchEnd, kMatchStart, kDailySpin };
}

constexpr float kSettleSeconds = 0.4f;

// The open flag is kept per kind and event ID, so an event counts as announced once its opening
// dialog has set the flag, while a new ID is announced again.
bool isUnannounced(const EventCalendar& calendar, EActivityType kind) {
    return calendar.getStartTips() && !player().getActivityOpenFlag(kind, calendar.getID());
}

// A player who has already joined the match needs no invitation. The forbid flag is raised when an
// event's opening is shown in the same run.
bool isMatchStartDue() {
    const auto& matches = *MatchManager::instance();
    return isUnannounced(matches, kMatchEvent) && !MatchManager::sForbidPopMatchOpenFlag &&
           !player().getIsJoinMatchGame(matches.getID());
}

// A trigger time of 0 means that the window has not opened. Other values count by magnitude, so
// even -1 would read as opened.
bool hasSpinWindowOpened() {
    return std::abs(player().getDailySpinTriggerTime()) >= std::numeric_limits<double>::epsilon();
}

void showEndOf(const EventCalendar& calendar) {
    showOverScene(UI_ActivityEndDialog::create(calendar.getID(), calendar.getType() != kPostCardEvent));
}

}  // namespace

void UI_HallScene::startEntryQueue() {
    if (QHUtilities::IsABTestV3_B()) {
        // Resets the pending step and passes the same 0 on, because beginStep accepts only the
        // step that is pending.
        return timers().once("entryQueue", kSettleSeconds, [this] { checkTask(m_pendingTask = 0); });
    }
    if (QHUtilities::IsABTestV1_C()) QHUtilities::showTransparentMask(kSettleSeconds);
    timers().once("entryQueue", kSettleSeconds, [this] { checkTaskFinish(); });
}

void UI_HallScene::checkTask(EActivityEndTask step) {
    QHUtilities::IsABTestV3_B() ? checkTaskV4(step) : checkTaskThreeTabs(step);
}

// Claims a step before its dialog is shown. With step 1 pending, the first call for 1 makes 2
// pending, and a repeated call for 1 returns false, so no announcement is shown twice by a late or
// doubled call.
bool UI_HallScene::beginStep(EActivityEndTask step) {
    if (m_pendingTask != step) return false;
    m_needCheckPopPage = false;
    m_popRunning = true;
    m_pendingTask = step + 1;
    return true;
}

// Going back to 0 lets checkMatchStartPopTask start another walk.
void UI_HallScene::endQueue() {
    m_popRunning = false;
    m_pendingTask = 0;
}

void UI_HallScene::checkTaskV4(EActivityEndTask step) {
    // Away from the home tab the pending step is left untouched and only a note is made that the
    // queue has to be checked again; beginStep clears the note.
    if (m_tabIndex != hall::homeTab()) {
        m_needCheckPopPage = true;
        return;
    }
    if (!beginStep(step)) return;
    auto* contest = CollectActConfigManager::instance();
    // A step that shows its dialog returns and leaves the queue waiting; one that is not due
    // breaks out and moves straight on to the next.
    switch (step) {
        case four_tabs::kDailySpin:
            if (checkCanPopDailySpin()) return popDailySpin();
            break;
        case four_tabs::kEventStart:
            if (!isUnannounced(*ActivityManager::instance(), kPostCardEvent)) break;
            // One opening is enough for a run.
            MatchManager::sForbidPopMatchOpenFlag = true;
            return activityStartTip();
        case four_tabs::kMatchStart:
            if (isMatchStartDue()) return matchStartTip();
            break;
        case four_tabs::kMatchEnd:
        case four_tabs::kSpare: break;
        case four_tabs::kContestReward:
            if (QHUtilities::IsABTestV15_C() && contest->isCanPutReward()) return popCollectActReward();
            break;
        case four_tabs::kContestStart:
            if (QHUtilities::IsABTestV15_C() && contest->isCanTriggerCollectAct()) return popCollectActOpen();
            break;
        default: return endQueue();
    }
    processNextPopTask();
}

void UI_HallScene::checkTaskThreeTabs(EActivityEndTask step) {
    // Unlike the four-tab walk, this one leaves no note to check again, though the step stays
    // pending.
    if (QHUtilities::IsABTestV1_C() && m_tabIndex != hall::homeTab()) return;
    if (!beginStep(step)) return;
    switch (step) {
        case three_tabs::kEventEnd:
            if (ActivityManager::instance()->getEndTips()) return activityEndTip();
            break;
        case three_tabs::kEventStart:
            if (ActivityManager::instance()->getStartTips()) return activityStartTip();
            break;
        case three_tabs::kMatchEnd:
        case three_tabs::kMatchStart: break;
        case three_tabs::kDailySpin:
            if (checkCanPopDailySpin()) return popDailySpin();
            break;
        default: return endQueue();
    }
    processNextPopTask();
}

void UI_HallScene::checkMatchStartPopTask() {
    // Starts from the first step, not from the match, and does nothing while a later step is
    // pending.
    if (m_pendingTask == 0) checkTask(0);
}

// An event has just started or ended, which as a rule means that a new day has begun.
void UI_HallScene::activityDialogTipClose() {
    const bool fourTabs = QHUtilities::IsABTestV3_B();
    // A dialog of the queue is still up or the walk is under way, and restarting would show the
    // announcements over each other.
    if (m_popRunning && (fourTabs || QHUtilities::IsABTestV3_E())) return;
    if (fourTabs) {
        // The day's data is cleared before the red dots are told to refresh and before the steps
        // are checked again.
        QHUtilities::ClearDailyData();
        Notifications::post("EVENT_REFRESH_HALL_SPIN_RED_DAT");
        Notifications::post("NOTIFICATION_HALL_TAB_RED_DOT");
    }
    checkTask(m_pendingTask = 0);
}

void UI_HallScene::checkTaskFinish() {
    if (QHUtilities::IsABTestV3_B()) return;
    const auto* events = ActivityManager::instance();
    // The first group resumes at the pending step. The others pass 0, which beginStep takes only
    // while 0 is pending.
    if (!events->isComplete()) return checkTask(QHUtilities::IsABTestV3_E() ? m_pendingTask : 0);
    if (player().getPostcardFinish(events->getID())) return;
    if (QHUtilities::IsABTestV1_C() && m_tabIndex != hall::homeTab()) return;
    // Stored per event ID, so the end of a completed event is announced once. Later calls for that
    // event return above without walking the queue.
    player().setPostcardFinish(events->getID(), true);
    activityEndTip();
    // This dialog is shown without beginStep, so the running mark has to be set by hand.
    if (QHUtilities::IsABTestV3_E()) m_popRunning = true;
}

bool UI_HallScene::checkCanPopDailySpin() {
    // The spin is offered from the third play on, and not again once it has been opened.
    if (!QHUtilities::IsABTestV3_E() || player().getPlayTimes() < 3 || player().getIsOpenedDailySpin()) return false;
    // In the V16_C group an unopened window still allows the spin; an opened one must have time
    // left.
    return !QHUtilities::IsABTestV16_C() || !hasSpinWindowOpened() || QHUtilities::getDailySpinLeftTime() > 0;
}

void UI_HallScene::popDailySpin() {
    QHUtilities::showTransparentMask(0.5f);
    // Not the bare server time: while that is unknown it is -1, and the window would count as over for good.
    if (QHUtilities::IsABTestV16_C() && !hasSpinWindowOpened()) {
        player().setDailySpinTriggerTime(QHUtilities::getBestKnownTime());
    }
    showOverScene(UI_DailySpinDialog::create(true));
}

void UI_HallScene::activityStartTip() {
    auto* events = ActivityManager::instance();
    events->startActivity();
    if (!QHUtilities::IsABTestV3_B()) {
        // No dialog is shown here that could send the queue on later, so it moves on at once.
        if (QHUtilities::IsABTestV3_E()) processNextPopTask();
        return;
    }
    Notifications::post("NOTIFICATION_REFRESH_HALL_POSTCARD");
    QHUtilities::showTransparentMask(0.3f);
    showOverScene(UI_ActivityOpenDialog::create(EActivityOpenType::Activity));
    // From now on isUnannounced is false for this event.
    player().setActivityOpenFlag(kPostCardEvent, events->getID());
}

void UI_HallScene::activityEndTip() {
    // Set here as well because checkTaskFinish comes here without beginStep; the walk then goes on
    // at step 1.
    m_pendingTask = three_tabs::kEventEnd + 1;
    if (QHUtilities::IsABTestV1_C()) QHUtilities::showTransparentMask(0.3f);
    showEndOf(*ActivityManager::instance());
}

void UI_HallScene::matchStartTip() {
    auto* matches = MatchManager::instance();
    matches->startActivity();
    QHUtilities::showTransparentMask(0.3f);
    showOverScene(UI_ActivityOpenDialog::create(EActivityOpenType::Match));
    player().setActivityOpenFlag(kMatchEvent, matches->getID());
}

// The queue never comes here: in this version a match of the four-tab hall ends unannounced.
void UI_HallScene::matchEndTip() {
    m_pendingTask = four_tabs::kMatchEnd + 1;
    QHUtilities::showTransparentMask(0.3f);
    showEndOf(*MatchManager::instance());
}

void UI_HallScene::popCollectActReward() {
    QHUtilities::showTransparentMask(0.5f);
    auto* contest = CollectActConfigManager::instance();
    const int place = CollectActDataManager::getInstance()->getCollectActNowRank(contest->getCurCollectActId());
    // Must be worked out before the flag is set on the next line. First place wins the frame once;
    // a second first place finds the flag set and gets the rewards alone.
    const bool winsFrame = place == 1 && !contest->isGetCollectAct1stFrame();
    if (place == 1) contest->setCollectAct1stFrameGetFlag();
    contest->putRewards(place);
    showOverScene(UI_CollectActRewardDialog::create(winsFrame));
}

void UI_HallScene::popCollectActOpen() {
    QHUtilities::showTransparentMask(0.5f);
    auto* contest = CollectActConfigManager::instance();
    contest->setTriggerCollectActInfo(contest->getNowTime());
    contest->init();
    showOverScene(UI_CollectActOpenDialog::create(0));
}
