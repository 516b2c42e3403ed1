/*
 * Fills the shared purchase dialog with a pack of three hints and passes the outcome of either
 * payment on to the delegate.
 */
#include "game/scene/BuyChangeCntDialog.h"

#include "common/Kit.h"
#include "common/VideoOffer.h"

BuyChangeCntDialog* UI_Creator::createBuyChangeDialog(int boughtSoFar) {
    return BuyChangeCntDialog::create(boughtSoFar);
}

bool BuyChangeCntDialog::init(int) {
    auto* panel = build({.titleKey = "hint_title",
                         .descriptionKey = "hint_tips",
                         .amount = "+3",
                         .picture = Sprite::create(kAssetRoot + "daoju+3.png")});
    m_noAdTip = panel->add(NoAdTip::create(panel->centre() + Vec2{0, 50}), {.z = 1});
    return true;
}

void BuyChangeCntDialog::showNoAdTips() { m_noAdTip->flash(); }

void BuyChangeCntDialog::reportPurchase(bool paid) {
    if (m_delegate) m_delegate->onBuyChangeCntEnd(paid);
}

bool BuyChangeCntDialog::reportVideoReward() {
    if (m_delegate) m_delegate->onRewardChangeCntVByVideo();
    return m_delegate != nullptr;
}

// The base class has just disabled both payment buttons. Enabling them again lets the player pay
// with coins or retry the video, as the dialog stays open.
void BuyChangeCntDialog::onNoVideo() {
    setPayable(true);
    showNoAdTips();
}
