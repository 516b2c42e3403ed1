/*
 * Builds the two buttons of the offer and turns a tap on either, or a refusal, into one answer.
 * Both ways of going on settle their payment first and then meet in closeWith, which latches
 * m_closing, records the answer, books the revival and starts the closing animation; the game
 * hears DoReborn or DoNotReborn when that ends. Through setCounting and showNoAdTips a derived
 * dialog can stop its clock or explain a lack of videos. The continue button must be made in any
 * case, since OnFreeVideo locks it too.
 */
#include "game/scene/ReviveOffer.h"

#include "common/VideoOffer.h"
#include "data/Coins.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "game/scene/GameInterface.h"
#include "game/scene/UI_ResueLayer.h"
#include "game/scene/UI_ResueLayer_v14_C.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

constexpr int kMostRevivesByVideo = 3;
constexpr float kLockSeconds = 1;
constexpr Outline kCaptionOutline{outline_color, 3};

// A button of two lines: what it costs above, and "revive" below.
QHLockCtlButton* makeReviveButton(const char* picture, std::string_view name, Callback tapped) {
    auto* button = QHLockCtlButton::createLockItem(picture, std::move(tapped));
    button->setName(name);
    auto* caption = button->add(UIResMgr::creatFontLabel("reviveAskBtn1", 36, 0, kWhite, kCaptionOutline),
                                {.at = button->point(0.5f, 0.4f) - Vec2{0, 2}});
    QHUtils::ScaleLabel(caption, 280);
    return button;
}

Vec2 upperLine(const Node* button) { return button->point(0.5f, 0.4f) + Vec2{0, 38}; }

}  // namespace

Node* UI_Creator::createResueLayerLayer() {
    if (QHUtilities::IsABTestV14_C()) return UI_ResueLayer_v14_C::create();
    return UI_ResueLayer::create();
}

// Counts of 0, 1 and 2 still allow a video; once getResueCnt() reaches 3 it is refused, even with
// an ad ready.
bool ReviveOffer::isVideoOnOffer() {
    return QHUtilities::hasAdReward(ADRewardType::Rescue, QHUtilities::bInterVideoCountDown()) &&
           model().getResueCnt() < kMostRevivesByVideo;
}

QHLockCtlButton* ReviveOffer::makeContinueButton() {
    auto* button = makeReviveButton(UI_BUTTON_GREEN, "reviveForCoins", [this] { OnContinue(); });
    button->add(Sprite::create("UI/common/jb.png"), {.at = upperLine(button) - Vec2{50, 0}})->setContentSize({40, 40});
    button->add(UIResMgr::creatStringLabel(std::to_string(kPrice), 36, 0, kWhite, kCaptionOutline, kFaintShadow),
                {.at = upperLine(button) - Vec2{10, 0}, .anchor = anchor::kLeft});
    return m_continueButton = button;
}

QHLockCtlButton* ReviveOffer::makeFreeButton() {
    auto* button = makeReviveButton(UI_SETTING_BUTTON_HUANG, "reviveForVideo", [this] { OnFreeVideo(); });
    auto* cost = button->add(UIResMgr::creatFontLabel("button_free", 36, 0, kWhite, kCaptionOutline, kFaintShadow),
                             {.at = upperLine(button) + Vec2{0, 2}});
    QHUtils::ScaleLabel(cost, 240);
    addVideoMark(button);
    return m_freeButton = button;
}

void ReviveOffer::OnContinue() {
    if (m_closing) return;
    playButtonSound();
    m_continueButton->setDisableWithReset(true, kLockSeconds);
    if (m_freeButton) m_freeButton->setDisableWithReset(true, kLockSeconds);
    setCounting(false);

    // With 199 coins the shop opens and this dialog stays unanswered, since m_closing is still
    // false; exactly 200 is enough. The counter below goes up only after this test.
    if (player().getCurrentCoins() < kPrice) return showOverScene(UI_IAPNewShopDialog::create({}));
    model().setBuyRebornCoin(model().getBuyRebornCoin() + 1);
    chargeCoins(kPrice, coins_for::kOther);
    closeWith(Answer::Coins);
}

void ReviveOffer::OnFreeVideo() {
    if (m_closing) return;
    playButtonSound();
    m_continueButton->setDisableWithReset(true, kLockSeconds);
    // An ad that was ready when the button was made may be gone by now. A dialog that shows its
    // own tip ends the tap here; otherwise the request goes on, and kNoVideoTip follows if nothing
    // is shown.
    if (!QHUtilities::hasAdReward(ADRewardType::Rescue, QHUtilities::bInterVideoCountDown()) && showNoAdTips()) return;

    setCounting(false);
    const auto shown = m_ad.showBest(ADRewardType::Rescue, AdRequest::ReviveVideo, placementLevel(),
                                     {.onWatched = QHUtilities::resetBounsPara,
                                      .onEarned = [this] { onVideoEarned(); },
                                      .onSkipped = [this] { onVideoSkipped(); }});
    if (shown == RewardedAd::Shown::Nothing) return QHUtilities::ShowTipDialog(kNoVideoTip);
    // Reached only when something is shown; onVideoSkipped turns the button on again and restarts
    // the clock.
    m_freeButton->setEnabled(false);
}

void ReviveOffer::onVideoEarned() {
    model().setBuyRebornVideo(model().getBuyRebornVideo() + 1);
    countWatchedVideo();
    closeWith(Answer::Video);
}

void ReviveOffer::onVideoSkipped() {
    m_freeButton->setEnabled(true);
    setCounting(true);
}

void ReviveOffer::OnSkip() {
    if (m_closing) return;
    playButtonSound();
    closeWith(Answer::Declined);
}

void ReviveOffer::closeWith(Answer answer) {
    // Tests and sets the latch in one go, so a second answer can neither book another revival nor
    // change the recorded type.
    if (std::exchange(m_closing, true)) return;
    m_ad.cancel();
    // In the same step as the payment, so that a game cut short here has both or neither.
    model().setReborn_type(static_cast<int>(answer));
    if (answer != Answer::Declined) GameInterface::GetInstance()->BookReborn();
    // The callback holds the answer alone and ExitFinishCall is static, so the report needs
    // nothing from this dialog.
    QHUtilities::DoCloseDialogAnim(this, [answer] { ExitFinishCall(answer); });
}

void ReviveOffer::ExitFinishCall(Answer answer) {
    auto& game = *GameInterface::GetInstance();
    answer == Answer::Declined ? game.DoNotReborn() : game.DoReborn();
}
