/*
 * Fills the shared purchase dialog with an animated hammer and a pack of five, and passes the
 * outcome of either payment on to the delegate.
 */
#include "game/scene/BuyHammerCntDialog.h"

#include "commerce/AdMgr.h"
#include "common/Kit.h"

bool BuyHammerCntDialog::init() {
    auto* hammer = Skeleton::create("spines/v14/daoju_chuizi.json", "spines/v14/daoju_chuizi.atlas");
    hammer->play("appear");
    // Queued behind "appear" on the same track, so the loop starts when that has played.
    hammer->addAnimation(0, "idle", true);
    // The hammer swings about its grip, which lies off its middle.
    auto* picture = Node::create();
    picture->add(hammer, {.at = Vec2{-34, -4}, .scale = 0.75f});
    build({.titleKey = "mai ge chui zi",
           .descriptionKey = "huo de 5 ge chui zi",
           .amount = "+5",
           .picture = picture,
           .videoOffered = AdMgr::hasRewardedVideoOnly(true)});
    return true;
}

void BuyHammerCntDialog::reportPurchase(bool paid) {
    if (m_delegate) m_delegate->onBuyHammerCntEnd(paid);
}

bool BuyHammerCntDialog::reportVideoReward() {
    if (m_delegate) m_delegate->onRewardHammerCntVByVideo();
    return m_delegate != nullptr;
}

// Unlike the hint dialog, this one closes when no video is ready, and ends the offer with a tip.
void BuyHammerCntDialog::onNoVideo() {
    QHUtilities::ShowTipDialog(kNoVideoTip);
    close();
}
