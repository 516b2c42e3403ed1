// The prize wheel's run: idling, the video, the final spin, and closing.
#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "game/UI/daily/UI_PrizeDrawLayer.h"
#include "game/scene/GameInterface.h"
#include "platform/ZPAD.h"
#include "rules/Player.h"

using namespace prize_wheel;
using rules::player;

namespace {

// Called when a prize is claimed and when the close button is tapped. Closing after a skipped
// video does not come through here and is not counted.
void countOpening() {
    // Read before the new time stamp, which would make yesterday's number count as today's.
    const int openings = player().getTodayBonusOpenNO();
    player().setBonusOpenTime();
    player().setTodayBonusOpenNO(openings + 1);
}

}  // namespace

// Runs in two phases. Until the video is earned, the wheel idles at a steady speed; after
// StartRotate the rotation comes from m_finalSpin, with m_elapsed counted anew from its start.
// When its time is over, update stops itself, so the end of the spin is handled just once.
void UI_PrizeDrawLayer::update(float dt) {
    swingNeedle();
    m_elapsed += dt;
    const float before = m_wheel->getRotation();
    m_wheel->setRotation(m_finalSpin ? m_finalSpin->rotationAt(m_elapsed) : kIdleSpeed * m_elapsed);
    // The ticking is silent while a video is pending, although the wheel goes on turning.
    if (!m_ad.isWaiting()) tick(dt, m_wheel->getRotation() - before);
    if (!m_finalSpin) return;

    m_speed = m_finalSpin->speedAt(m_elapsed);
    if (m_elapsed <= m_finalSpin->seconds()) return;
    unscheduleUpdate();
    timers().once("stopRoateCall", 0.1f, [this] { stopRoateCall(); });
}

void UI_PrizeDrawLayer::swingNeedle() {
    for (Node* peg : m_pegs) {
        // The needle is a child of the frame and the pegs are children of the turning wheel, so
        // the peg's place is brought into the frame's coordinates before the two are compared.
        const Rect reach(m_frame->toLocal(peg->worldPosition()) - peg->centre(), peg->getContentSize());
        // A peg usually overlaps the needle for several frames. Skipping the last one hit keeps it
        // from starting the swing again on each of them.
        if (peg == m_lastPeg || !m_needle->boundingBox().intersects(reach)) continue;
        m_lastPeg = peg;
        // The faster the wheel, the quicker the swing: a speed of 300 gives 0.05 seconds each way.
        // The lower limit of 1 prevents a division by zero when the wheel is nearly at rest.
        const float seconds = 15 / std::max(m_speed, 1.0f);
        m_needle->run(sequence(rotateTo(seconds, -15), delay(0.02f), rotateTo(seconds, 0)));
        return;
    }
}

void UI_PrizeDrawLayer::tick(float dt, float degreesTurned) {
    m_sinceTick += dt;
    if (m_sinceTick < m_tickInterval) return;
    m_sinceTick = 0;
    // The next pause depends on how far the wheel turned in this frame: 1 degree gives 0.2
    // seconds, and 5 degrees or more give 0.04. Below 0.1 degrees it is fixed at 2 seconds, which
    // is also what the formula yields at that point.
    m_tickInterval = degreesTurned < 0.1f ? 2 : 0.2f / std::min(degreesTurned, 5.0f);
    QHUtilities::playEffect("sound/scoreChange1.mp3");
}

void UI_PrizeDrawLayer::onTapToStopClick() {
    GameInterface::GetInstance()->HideBonus();
    playButtonSound();
    StartPlayVideo();
}

void UI_PrizeDrawLayer::StartPlayVideo() {
    const bool shown =
        m_ad.showVideoIfReady(ZPAD::getToken(m_options.placement, m_options.level),
                              {.onEarned = [this] { onVideoEarned(); }, .onSkipped = [this] { closeSelf(true); }});
    // The button is locked only once a video is really on its way. Without one it stays usable, so
    // the player can try again after the tip.
    shown ? m_stopButton->setEnabled(false) : QHUtilities::ShowTipDialog(kNoVideoTip);
}

void UI_PrizeDrawLayer::onVideoEarned() {
    player().resetBounsVideoType();
    player().resetBounsVideoFailTimes();
    countWatchedVideo();
    Notifications::post("NOTIFICATION_DAILYGOALSCOMPLETE");
    StartRotate();
}

// The winning segment is settled before the final spin starts, fixed for the guide and drawn by
// weight otherwise. The close button disappears because from now on the prize is to be claimed.
void UI_PrizeDrawLayer::StartRotate() {
    m_closeButton->setVisible(false);
    m_segment = getIsGuidType() ? kGuideSegment : QHUtils::randomIndex(kWeights.data(), kSegmentCount);
    m_finalSpin.emplace(m_wheel->getRotation(), m_segment);
    // The final spin counts time from its own beginning; with the idle time left in, update could
    // take it for finished at once.
    m_elapsed = 0;
    m_speed = m_finalSpin->speedAt(0);
    m_wheel->setRotation(m_finalSpin->rotationAt(0));
}

void UI_PrizeDrawLayer::stopRoateCall() {
    timers().once("DisplayClaimLayer", 0.1f, [this] { DisplayClaimLayer(); });
}

void UI_PrizeDrawLayer::DisplayClaimLayer() {
    const BrProp prize = kSegments[m_segment].prize;
    m_rewardDialog = UI_Creator::createPrizeRewardLayer(prize.id, prize.count, m_options.coinTarget, this);
    m_rewardDialog->setVideoRewarded(true);
    showOverScene(m_rewardDialog, getZ() + 1);
}

void UI_PrizeDrawLayer::ClaimPrizeCall() {
    // Must be set before closing, because ExitFinishCall passes it on to the delegate.
    m_claimed = true;
    countOpening();
    player().setBonusGotTime();
    player().setTodayBonusGotNO(m_prizesTakenToday + 1);
    closeSelf(true);
}

void UI_PrizeDrawLayer::closeClick() {
    playCloseSound();
    QHUtilities::playEffect("sub_button.mp3");
    countOpening();
    fliesIn() ? flyOut() : closeSelf(true);
}

// Returns true only for the first caller, which may then go on to close; later callers get false
// and stop. Both ways out, flyOut and closeSelf, start with it.
bool UI_PrizeDrawLayer::beginClosing() {
    m_ad.cancel();
    m_stopButton->setEnabled(false);
    m_closeButton->setEnabled(false);
    return !std::exchange(m_closing, true);
}

void UI_PrizeDrawLayer::closeSelf(bool animate) {
    if (!beginClosing()) return;
    Notifications::post(EVENT_CLOSE_PRIZE_DIAL);
    // The delegate hears of the closing only on the animated way; a plain removal does not call
    // ExitFinishCall.
    animate ? QHUtilities::DoCloseDialogAnim(this, [this] { ExitFinishCall(); }) : removeFromParent();
}

void UI_PrizeDrawLayer::ExitFinishCall() {
    const BrProp prize = kSegments[m_segment].prize;
    // Taking the delegate out of the options means it is called at most once. It gets the number
    // of hints for a hint prize and 0 for any other; whether the prize was claimed is passed
    // separately.
    if (auto* delegate = std::exchange(m_options.delegate, nullptr))
        delegate->prizeCloseCall(m_claimed, prize.id == kPropHint ? prize.count : 0);
}

void UI_PrizeDrawLayer::onExit() {
    // A game that ends takes the wheel away from under its reward dialog.
    if (m_rewardDialog) m_rewardDialog->onClosePrizeDial();
    SaDialog::onExit();
}
