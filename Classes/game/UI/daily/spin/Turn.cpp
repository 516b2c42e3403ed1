// A turn of the daily spin from the tap to the payment, and the dialog's two ways out.
#include "analytics/TAData.h"
#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "game/UI/daily/DailySpin.h"
#include "game/UI/daily/UI_DailySpinDialog.h"
#include "game/UI/hall/UI_HallPageStart.h"
#include "game/events/ActivityManager.h"
#include "platform/ZPAD.h"
#include "rules/Player.h"

using namespace daily_spin;
using rules::player;

namespace {

constexpr float kTurnSeconds = 4;
constexpr int kFewestLaps = 4, kMostLaps = 6;
constexpr int kRewardShade = 204;

}  // namespace

// The first turn of the day goes straight to the spin and later ones through the video. Taps
// during a turn, while the dialog is closing or after the last turn are ignored.
void UI_DailySpinDialog::OnClickSpin() {
    const int turns = player().getDailySpinTimes();
    if (m_spinning || m_closing || turns >= kTurnsPerDay) return;
    QHUtilities::showTransparentMask(0.5f);
    turns > 0 ? tryPlayVideo() : calcSpinData();
}

// The turn begins only in the callback for a video watched to its reward. If no video can be
// shown, a tip appears and no turn is used up; the analytics hear of both outcomes.
void UI_DailySpinDialog::tryPlayVideo() {
    const auto spin = [this] {
        countWatchedVideo();
        calcSpinData();
    };
    const bool shown =
        m_ad.showVideoIfReady(ZPAD::getToken(AdRequest::DailySpinVideo, placementLevel()), {.onEarned = spin});
    TAData::SendDailySpinWatchAdInfo(shown);
    if (!shown) QHUtilities::ShowTipDialog(kNoVideoTip);
}

void UI_DailySpinDialog::calcSpinData() {
    // startTurn settles the prize before the wheel moves, and payTurn follows only at the end of
    // the animation. The button is refreshed afterwards because its text depends on the number of
    // turns that startTurn has changed.
    playRotateAnimation(startTurn());
    refreshSpinBtnInfo();
}

// A turn that was started but not paid is played again when the dialog opens. It goes to the cell
// already drawn and skips startTurn, so it does not count as a new turn.
void UI_DailySpinDialog::checkReissueReward() {
    if (hasUnpaidTurn()) playRotateAnimation(cellOfUnpaidTurn());
}

// Called at both ends of a turn. At the start it clears the stage for the wheel, and at the end it
// puts the reward away and brings the buttons back. While m_spinning is set, neither a tap nor the
// end of the countdown can close the dialog.
void UI_DailySpinDialog::setSpinning(bool spinning) {
    m_spinning = spinning;
    m_closeButton->setVisible(!spinning);
    m_spinButton->setVisible(!spinning);
    m_coinBar->setVisible(false);
    m_rewardPanel->setVisible(false);
    m_amount->setVisible(false);
}

void UI_DailySpinDialog::playRotateAnimation(int cell) {
    setSpinning(true);
    QHUtilities::playEffect("sound/turntable.mp3");
    // Whole laps do not change where the wheel stops: cell 1 with 4 laps gives 300 + 1440 = 1740
    // degrees, which again leaves cell 1 under the pointer.
    const float angle = angleOf(cell) + 360.0f * randomInt(kFewestLaps, kMostLaps);
    m_wheel->run(sequence(easeInOut(rotateTo(kTurnSeconds, angle), 2), call([this, cell] { highlightGrid(cell); })));
}

void UI_DailySpinDialog::highlightGrid(int cell) {
    m_lights[cell]->play(cell % 2 == 0 ? "1" : "2");
    timers().once("playRewardAnimation", 1, [this, cell] { displayRewardAndGet(cell); });
}

void UI_DailySpinDialog::displayRewardAndGet(int cell) {
    QHUtilities::playEffect(isBigPrize(cell) ? "sound/turntable_Bigreward1.mp3" : "sound/turntable_reward.mp3");
    m_rewardPanel->setVisible(true);
    m_rewardPanel->setOpacity(0);
    m_rewardPanel->run(fadeTo(0.25f, kRewardShade));
    m_prizeIcon->setPicture(prizePicture(cell));
    // The previous turn left the icon in the middle at 1.5 times its size, so place, opacity and
    // scale are set back before the animation runs again.
    m_prizeIcon->setPosition(point(0.5f, 0.6f));
    m_prizeIcon->setOpacity(200);
    m_prizeIcon->setScale(1);
    m_prizeIcon->run(sequence(spawn(moveTo(0.5f, centre()), scaleTo(0.5f, 1.5f), fadeIn(0.5f)),
                              call([this, cell] { payReward(cell); })));
}

void UI_DailySpinDialog::payReward(int cell) {
    const SpinGridRewardConfig& prize = kCells[cell];
    // The turn is paid before the effects start, so the prize does not depend on them being played
    // to the end, and the balance read 0.8 seconds later already contains it.
    payTurn(cell);
    if (prize.type == kPropCoins) {
        m_coinBar->setVisible(true);
        QHUtilities::flyGemsToTop({.amount = prize.amount,
                                   .from = m_prizeIcon->worldPosition(),
                                   .to = m_coinIcon->worldPosition(),
                                   .notifyEach = true,
                                   .notifyFlight = false,
                                   .showLabel = false});
        timers().once("refreshTopCoinNum", 0.8f, [this] { refreshTopCoinNum(true); });
    }
    m_amount->setText(fmt::format("x{}", prize.amount));
    m_amount->setVisible(true);
    // Coins need 0.8 seconds until the count-up and half a second for it, 1.3 in all, so the
    // number has settled before the panel is hidden.
    timers().once("enable_touch_after_reward", 2, [this] { setSpinning(false); });
}

void UI_DailySpinDialog::update(float dt) {
    m_sinceCountdownStep += dt;
    if (m_sinceCountdownStep >= 1 && m_secondsLeft >= 1) {
        m_sinceCountdownStep = 0;
        m_countdown->setText(ActivityManager::GetActivityTimeString(--m_secondsLeft));
        // Only remembered here; the actual closing waits until neither a turn nor a video is under
        // way, since an earned video would start another turn.
        m_expired = m_secondsLeft == 0;
    }
    // The hall hides the spin once its week is over, so a turn that is under way must be paid first.
    if (m_expired && !m_spinning && !m_ad.isWaiting()) close(true);
}

void UI_DailySpinDialog::toCloseMenuItem() {
    if (m_spinning || m_closing) return;
    QHUtilities::showTransparentMask(0.5f);
    playCloseSound();
    // Only a dialog that opened by itself reports whether the player took a turn before leaving.
    if (m_automatic) TAData::SendDailySpinFirstChoose(player().getDailySpinRewardTimes() > 0);
    close(m_expired || QHUtilities::IsABTestV3_B());
}

void UI_DailySpinDialog::close(bool nextPopUp) {
    // The dialog lives on during its closing animation. The flag, the cancelled video and the
    // stopped update keep taps, a late reward or the countdown from starting anything or closing
    // it twice.
    m_closing = true;
    m_ad.cancel();
    unscheduleUpdate();
    Notifications::post("EVENT_REFRESH_HALL_SPIN_RED_DAT");
    Notifications::post("NOTIFICATION_HALL_TAB_RED_DOT");
    if (nextPopUp) Notifications::post("EVENT_PROCESS_HALL_NEXT_POP");
    // The start page only needs to look again at whether the spin is offered when the time has run
    // out, and that page may not exist.
    if (m_expired && UI_HallPageStart::instance) UI_HallPageStart::instance->refreshDailySpinVisible();
    QHUtilities::DoCloseDialogAnim(this);
}
