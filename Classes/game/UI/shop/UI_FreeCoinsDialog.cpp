/*
 * Offers coins for watching a video and sees the player through to the reward. The play button
 * asks m_ad for an ad; once it is earned, a reward panel opens with this dialog as its delegate,
 * and claiming there closes the dialog. Claiming and the close button both end in removeSp(),
 * which cancels the ad and lets a waiting revive offer count on.
 */
#include "game/UI/shop/UI_FreeCoinsDialog.h"

#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "data/Coins.h"
#include "game/scene/UI_ResueLayer.h"

namespace {

// The amount feeds both the label and the reward, so what is promised and what is given stay
// equal.
constexpr int kFreeCoins = 100, kCoinsKind = 1;

}  // namespace

Node* UI_Creator::createFreeCoinsDialog(int reason, int level, Vec2 coinTarget) {
    return UI_FreeCoinsDialog::create(reason, level, coinTarget);
}

// The reason is accepted for the callers' sake and dropped; nothing here depends on it.
UI_FreeCoinsDialog* UI_FreeCoinsDialog::create(int, int level, Vec2 coinTarget) {
    return make<UI_FreeCoinsDialog>(level, coinTarget);
}

UI_FreeCoinsDialog::~UI_FreeCoinsDialog() {
    if (instance == this) instance = nullptr;
}

bool UI_FreeCoinsDialog::init(int level, Vec2 coinTarget) {
    instance = this;
    m_level = level >= 1 ? level : placementLevel();
    m_coinTarget = coinTarget;
    addModalBackdrop(this);
    m_frame = add(makeDialogFrame({.title = "freecoins_biaoti"}), {.z = 2});
    m_closeButton = m_frame->add(makeCloseButton([this] { toCloseMenuItem(); }),
                                 {.at = m_frame->topRight() + UI_POS_CLOSE_DIFF, .z = 3});
    // Hangs its parts on m_frame, so the frame has to be made first.
    addOffer();

    m_playButton = m_frame->add(makeButton("button_free", [this] { toPlayMenuItem(); }, {.fontSize = 48}),
                                {.at = Vec2{m_frame->width() / 2, 120}});
    addVideoMark(m_playButton);
    m_notice = m_frame->add(NoAdTip::create(m_frame->centre() + Vec2{0, 50}), {.z = 4});
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_FreeCoinsDialog::addOffer() {
    auto* inner = m_frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_0, {620, 570}),
                               {.at = m_frame->point(0.5f, 1) - Vec2{0, 115}, .z = 2, .anchor = anchor::kTop});
    auto* dish = inner->add(Sprite::create("UI/freecoin/dikuang.png"), {.at = Vec2{inner->width() / 2, 368}});
    // Japanese gets a smaller font, and the box follows it: 34 * 3.2 is about 109 high, against
    // about 122 for 38.
    const float size = LocalizedMgr::getLanguageCode() == "ja" ? 34 : 38;
    dish->add(UIResMgr::creatLabel("prize_watch", size, title_color_1, inner->width() * 0.9f, size * 3.2f),
              {.at = Vec2{dish->width() / 2, -105}})
        ->setWrap(true);
    auto* coins = dish->add(Sprite::create("UI/dailybonus/jinbi.png"), {.at = dish->centre() - Vec2{70, 0}, .z = 1});
    dish->add(UIResMgr::creatLabel(fmt::format("+{}", kFreeCoins), 50, green_color_B2),
              {.at = coins->getPosition() + Vec2{coins->width() / 2 + 5, 0}, .z = 2, .anchor = anchor::kLeft});
}

void UI_FreeCoinsDialog::toPlayMenuItem() {
    playButtonSound();
    // The callbacks hold `this`, which is why removeSp() cancels the ad before the dialog goes.
    const auto shown = m_ad.showBest(ADRewardType::GoodInterstitial, AdRequest::FreeCoinsVideo, m_level,
                                     {.onWatched = QHUtilities::resetBounsPara,
                                      .onEarned = [this] { CreateVideoReward(); },
                                      .onSkipped = [this] { m_playButton->setEnabled(true); }});
    if (shown != RewardedAd::Shown::Nothing) {
        // Off while an ad is up, so a second tap cannot ask for another. Only a skipped ad turns
        // it on again; after an earned reward it stays off.
        m_playButton->setEnabled(false);
    } else if (QHUtilities::IsTestSpecialAdChannel()) {
        showNoAdTips();
    } else {
        // With no ad to show the button stays on, and the player can try again after the tip.
        showOverScene(UI_Creator::createCommonTipDialog(kNoVideoTip), kOverDialogZ);
    }
}

void UI_FreeCoinsDialog::CreateVideoReward() {
    countWatchedVideo();
    // The reward panel gets `this` as its delegate, so the player must not close the dialog under
    // it. Its claim comes back through ClaimVideoRewardCall().
    m_closeButton->setEnabled(false);
    auto* reward = UI_Creator::createVideoReward(kCoinsKind, kFreeCoins, m_coinTarget, this);
    reward->setCoinReason(coins_for::kFreeCoinsVideo);
    // One level higher than the tip dialog, which uses kOverDialogZ.
    showOverScene(reward, kOverDialogZ + 1);
}

void UI_FreeCoinsDialog::showNoAdTips() { m_notice->flash(); }

void UI_FreeCoinsDialog::toCloseMenuItem() {
    playCloseSound();
    m_notice->setVisible(false);
    removeSp();
}

void UI_FreeCoinsDialog::removeSp() {
    // Both buttons go off first, so that no tap during the closing animation starts a second close
    // or another ad.
    m_closeButton->setEnabled(false);
    m_playButton->setEnabled(false);
    m_ad.cancel();
    // The countdown's resumption is handed to the animation instead of being called here. It is
    // static and so needs nothing of the closing dialog.
    QHUtilities::DoCloseDialogAnim(this, resumeReviveCountdown);
}

void UI_FreeCoinsDialog::resumeReviveCountdown() {
    // The dialog can also be opened with no revive offer waiting; then there is nothing to resume.
    if (UI_ResueLayer* offer = UI_ResueLayer::instance) offer->resumeTimer();
}
