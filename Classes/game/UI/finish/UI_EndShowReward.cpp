/*
 * Counts a coin sum up step by step, then offers the total for watching a video. Control runs in a
 * chain: the box opens, boxEffectEnd builds the two rows, startCount begins, showLabelEffect calls
 * itself once per step, and LabelEffectEnd adds the buttons. A tap may hurry the count by raising
 * the time scale of the shared scheduler, so LabelEffectEnd, CloseLayer and onExit all set it
 * back. The coins are paid when the video is earned; the claim button only shows them flying and
 * closes.
 */
#include "game/UI/finish/UI_EndShowReward.h"

#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "data/Coins.h"
#include "game/UI/finish/RewardParts.h"
#include "game/scene/GameInterface.h"
#include "rules/Player.h"

using namespace reward_ui;

namespace {

constexpr int kFirstMultiplier = 31, kTargetMultiplier = 36, kCoinStep = 5;
// 36 * 5 = 180. The count stops at the target multiplier, so the last total shown equals the sum
// that payVideoCoins pays.
constexpr int kCoins = kTargetMultiplier * kCoinStep;
// How many games later the box returns.
constexpr int kGamesAfterClaim = 2, kGamesAfterRefusal = 4;
constexpr Color kRewardColor{40, 168, 241};
constexpr float kSumHeight = 0.63f, kTotalHeight = 0.55f;

using rules::player;

// The scheduler is shared, so a scale left at 2 would go on speeding up whatever else runs on it
// after this layer is gone.
void restoreSpeed() { Scheduler::shared().setTimeScale(1); }

std::string totalText(int multiplier) { return fmt::format("+{0}", kCoinStep * multiplier); }

}  // namespace

bool UI_EndShowReward::init() {
    m_playTimes = player().getPlayTimes();
    m_currentMultiplier = kFirstMultiplier;
    addModalBackdrop(this, 255);
    add(Sprite::create("UI/endreward/stage.png"), {.at = centre()})->setContentSize(getContentSize());
    addBanner();
    addBox();
    QHUtilities::DoPopDialogAnim(this);

    // Covers the whole layer at z 100, above the buttons that come later. It is enabled only while
    // the count runs, or it could take the taps meant for them.
    m_hurry = add(MenuItem::create([this] { OnFullMenu(); }), {.at = centre(), .z = 100});
    m_hurry->setContentSize(getContentSize());
    m_hurry->setEnabled(false);
    return true;
}

// Covers a removal in the middle of a hurried count, when neither LabelEffectEnd nor CloseLayer
// has reset the speed.
void UI_EndShowReward::onExit() { restoreSpeed(); }

void UI_EndShowReward::addBanner() {
    auto* banner =
        add(Skeleton::create("spines/spine_open_box.skel", "spines/spine_open_box.atlas"), {.at = bannerPlace()});
    banner->play("open");
    banner->addAnimation(0, "daiji", true);
    // The title hangs in a slot of the skeleton and so moves with the banner. If the slot is not
    // found, the banner stays without a title.
    if (Node* slot = banner->getSlotNode("zi")) {
        const std::string title = fmt::format("x{0} ", kTargetMultiplier) + localized("start_bonus");
        slot->add(UIResMgr::creatLabel(title, 50, title_color_1, 500));
    }
}

void UI_EndShowReward::addBox() {
    auto* box = add(UI_Creator::createEndRewardBoxAnimation(1), {.at = boxPlace(), .z = 5});
    // With no box there is no opening to wait for, so the count is set up directly; otherwise the
    // buttons would never appear.
    if (!box) return boxEffectEnd();
    UI_Creator::setEndRewardBoxAnimation(box);
    whenBoxOpens(box, [this] { boxEffectEnd(); });
}

void UI_EndShowReward::boxEffectEnd() {
    // Lets the setup run once. A second pass would add both rows again and start a second count
    // beside the first.
    if (std::exchange(m_boxEffectDone, true)) return;
    add(makeEndlessParticles("particles/particle_box.plist"), {.at = boxPlace() + Vec2{0, 120}, .z = 8});

    m_sumRow = add(Layer::create(), {.z = 10, .scale = 0});
    m_sumRow->add(UIResMgr::creatLabel(std::to_string(kCoinStep), 42, white_color), {.at = point(0.38f, kSumHeight)});
    m_sumRow->add(Sprite::create(kCoinPicture), {.at = point(0.45f, kSumHeight)});
    m_multiplierLabel = addMultiplier(0.56f);
    m_sumRow->add(Sprite::create("UI/endreward/deng.png"), {.at = point(0.65f, kSumHeight), .scale = 0.8f});
    m_sumRow->run(sequence(delay(0.3f), scaleTo(0.2f, 1)));

    // The anchor lies at the height of the total, so the row keeps that height while it pops in
    // and while changeRewardScale makes it pulse.
    m_totalRow = add(Layer::create(), {.z = 10, .anchor = Vec2{0.5f, kTotalHeight}, .scale = 0});
    m_totalRow->add(Sprite::create("UI/endreward/jinbi.png"),
                    {.at = point(0.446f, kTotalHeight), .anchor = anchor::kRight});
    m_totalLabel = m_totalRow->add(UIResMgr::creatLabel(totalText(m_currentMultiplier), 80, kRewardColor),
                                   {.at = point(0.49f, kTotalHeight), .anchor = anchor::kLeft, .name = "total"});
    m_totalRow->run(sequence(delay(0.4f), scaleTo(0.2f, 1), call([this] { startCount(); })));
}

// Prints m_currentMultiplier, so showLabelEffect must raise it before it asks for the new label.
Label* UI_EndShowReward::addMultiplier(float xShare) {
    return m_sumRow->add(UIResMgr::creatLabel(fmt::format("x{0}", m_currentMultiplier), 42, white_color),
                         {.at = point(xShare, kSumHeight)});
}

// Only a player who has seen the count once may hurry it.
void UI_EndShowReward::startCount() {
    // The flag is read before it is set. The other way round, the first viewing could be hurried
    // too.
    m_hurry->setEnabled(player().getAnimAccelerate(kAnimAccEndShowReward));
    player().setAnimAccelerate(kAnimAccEndShowReward, true);
    showLabelEffect();
}

// Stamps one new multiplier and calls itself when the stamp has settled. From 31 to 36 it stamps
// x32 to x36, and the sixth call ends the count. A step takes 0.15 + 0.2 = 0.35 s, so the five
// take about 1.75 s, or half that when hurried.
void UI_EndShowReward::showLabelEffect() {
    if (m_currentMultiplier >= kTargetMultiplier) return LabelEffectEnd();
    ++m_currentMultiplier;
    auto* stamp = addMultiplier(0.56f);
    stamp->setScale(10);
    stamp->setOpacity(50);
    // Makes the stamp the current label and removes the one before it. This happens 0.05 s into
    // the step, while the stamp is still shrinking from scale 10.
    const auto lastLabelHide = [this, stamp] { std::exchange(m_multiplierLabel, stamp)->removeFromParent(); };
    stamp->run(
        sequence(spawn(sequence(delay(0.05f), call(lastLabelHide)), easeIn(scaleTo(0.15f, 0.1f), 2), fadeIn(0.15f)),
                 call([this] { changeRewardScale(); }), scaleTo(0.2f, 1), call([this] { showLabelEffect(); })));
}

void UI_EndShowReward::changeRewardScale() {
    QHUtilities::playEffect("sound/knock_seal.mp3");
    m_totalLabel->setText(totalText(m_currentMultiplier));
    m_totalRow->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
}

void UI_EndShowReward::OnFullMenu() {
    m_hurry->setEnabled(false);
    Scheduler::shared().setTimeScale(2);
}

void UI_EndShowReward::LabelEffectEnd() {
    m_hurry->setEnabled(false);
    restoreSpeed();
    // Each row drifts 10 up and 10 down again, so it comes back to its place every 4 s.
    for (auto* row : {m_sumRow, m_totalRow}) row->run(forever(sequence(moveBy(2, {0, 10}), moveBy(2, {0, -10}))));

    m_closeButton = add(makeCloseButton([this] { toCloseMenuItem(); }), {.at = bannerPlace() + Vec2{300, -25}, .z = 2});
    m_closeButton->setOpacity(0);
    m_closeButton->run(fadeIn(0.3f));
    addOffer();
}

void UI_EndShowReward::addOffer() {
    const Outline outline{outline_color, 3};
    const TextSpan multiplier{fmt::format(" x{0} ", kTargetMultiplier),
                              UIResMgr::languageStyle(40, kRewardColor, outline)};
    add(makeNumberSentence("endreward_youget", UIResMgr::languageStyle(34, white_color, outline), multiplier,
                           {700, 120}),
        {.at = point(0.5f, 0.72f), .z = 1});

    // The video and claim buttons share this place; payVideoCoins swaps which one is visible.
    const Placement place{.at = point(0.5f, 0.2f), .z = 6};
    m_videoButton = add(makeRewardButton("button_done", [this] { toWatchVideo(); }), place);
    addVideoMark(m_videoButton);
    m_claimButton = add(makeRewardButton("button_claim", [this] { toClaim(); }), place);
    m_claimButton->setVisible(false);
}

void UI_EndShowReward::toWatchVideo() {
    playButtonSound();
    showAdFor(m_videoButton, m_ad, ADRewardType::VideoOnly, AdRequest::EndRewardVideo, m_playTimes + 1,
              {.onEarned = [this] { payVideoCoins(); }});
}

// The coins are paid here and not on the claim tap, so they are kept even if the layer goes away
// before that tap. The close button is hidden along with the video button, which leaves claiming
// as the button to tap.
void UI_EndShowReward::payVideoCoins() {
    m_videoButton->setVisible(false);
    m_claimButton->setVisible(true);
    m_closeButton->setVisible(false);
    payCoins(kCoins, coins_for::kRewardBoxVideo);
    countWatchedVideo();
    player().setShowBounsVideoLevel(player().getPlayTimes());
    player().resetBounsVideoType();
    player().resetBounsVideoFailTimes();
}

// Pays nothing, since payVideoCoins already has. The 2 s wait leaves time for the flight before
// the layer closes.
void UI_EndShowReward::toClaim() {
    disableButtons();
    player().setEndShowRewardTimes(kGamesAfterClaim);
    QHUtilities::flyGemsToTop({.amount = kCoins,
                               .from = centre(),
                               .to = GameInterface::GetInstance()->GetTopGemIconPos(),
                               .notifyEach = true});
    run(sequence(delay(2), call([this] { CloseLayer(); })));
}

void UI_EndShowReward::toCloseMenuItem() {
    disableButtons();
    playCloseSound();
    player().setEndShowRewardTimes(kGamesAfterRefusal);
    CloseLayer();
}

// Needs all three buttons, which exist only after LabelEffectEnd. Both callers are handlers of
// those buttons, so they cannot come earlier.
void UI_EndShowReward::disableButtons() {
    for (auto* button : {m_closeButton, m_videoButton, m_claimButton}) button->setEnabled(false);
}

void UI_EndShowReward::CloseLayer() {
    restoreSpeed();
    QHUtilities::DoCloseDialogAnim(this);
    // Called right after the closing animation is started, without waiting for its end.
    if (m_delegate) m_delegate->RewardEndShow();
}
