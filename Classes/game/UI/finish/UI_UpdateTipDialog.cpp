/*
 * Previews the coins of the next version's gift and sends the player to the update; nothing is
 * paid here. The forced flag decides both whether a close button exists and whether the dialog
 * closes after the update button is pressed. Where it does close, both buttons are locked and the
 * delegate is called after the closing animation.
 */
#include "game/UI/finish/UI_UpdateTipDialog.h"

#include "common/Kit.h"
#include "data/SaGameConfig.h"
#include "game/UI/finish/RewardParts.h"
#include "platform/ZPAD.h"

using namespace reward_ui;

namespace {

NineSlice* makeGiftPreview() {
    auto* panel = NineSlice::create(UI_RES_DIALOG_INNER_FRAME, {645, 462});
    const float middle = panel->width() / 2;
    const int coins = SaGameConfig::GetRewardNumUpdateToNextVersion();
    panel->add(Sprite::create(kGiftPicture), {.at = Vec2{middle + 5, 120}, .z = 1});

    const bool hasTwoDigits = coins >= 10 && coins <= 99;
    // Only amounts from 10 to 99 use the 40 percent position. On the 645 wide panel, 50 coins put
    // the icon at 258, while 5 or 100 put it at 242.5.
    const Vec2 icon{hasTwoDigits ? panel->width() * 0.4f : middle - 80, 340};
    panel->add(Sprite::create("Icon/tub1.png"), {.at = icon, .z = 1, .scale = 2});
    panel->add(UIResMgr::creatLabel(fmt::format("+{}", coins), 60, fillNumber_color_3B),
               {.at = icon + Vec2{70, 0}, .z = 1, .anchor = anchor::kLeft});

    const int textWidth = LocalizedMgr::getLanguageCode().starts_with("zh-Han") ? 600 : 560;
    panel->add(makeDialogSentence("update_updatenow", coins, {textWidth, 120}), {.at = Vec2{middle, -70}, .z = 2});
    return panel;
}

}  // namespace

bool UI_UpdateTipDialog::init(bool forced, UI_UpdateTipDelegate* delegate) {
    QHUtilities::playEffect("sound/popDialog.mp3");
    m_forced = forced;
    m_delegate = delegate;
    addModalBackdrop(this);

    auto* frame = add(makeDialogFrame({.title = "update_newupdate"}), {.z = 1});
    frame->add(makeGiftPreview(), {.at = frame->point(0.5f, 1) - Vec2{0, 106}, .z = 2, .anchor = anchor::kTop});
    if (!forced) {
        m_closeButton = frame->add(makeCloseButton([this] { toCloseMenuItem(); }),
                                   {.at = frame->topRight() + UI_POS_CLOSE_DIFF_B, .z = 3});
    }
    m_updateButton = frame->add(makeRewardButton("button_update", [this] { toUpdateMenuItem(); }),
                                {.at = Vec2{frame->width() / 2, 100}});
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_UpdateTipDialog::toUpdateMenuItem() {
    playButtonSound();
    ZPAD::setIsPausedByApp(true);
    QHUtilities::GoToUpdate();
    // A forced notice stays up, so it is still there when the player comes back without updating.
    if (!m_forced) removeSp();
}

void UI_UpdateTipDialog::toCloseMenuItem() {
    playCloseSound();
    removeSp();
}

// Must run only on a notice that is not forced: a forced one has no close button, and the loop
// uses both pointers unchecked.
void UI_UpdateTipDialog::removeSp() {
    for (auto* button : {m_closeButton, m_updateButton}) button->setEnabled(false);
    QHUtilities::DoCloseDialogAnim(this, [this] {
        if (m_delegate) m_delegate->UpdateTipCloseCall();
    });
}
