/*
 * Takes a timed offer from opening to closing. init may start a new offer period, subscribes to
 * purchase events and shows a panel whose countdown is refreshed once a second. A completed
 * purchase or the close button leads to removeSp, and after the closing animation the delegate
 * learns where the time label stood and whether the player left without buying. Two small dialogs
 * choose the variant.
 */
#include "game/UI/shop/OfferDialog.h"

#include "app/UITaskPromotionBuy.h"
#include "commerce/IapMgr.h"
#include "common/Kit.h"
#include "data/SaGameConfig.h"
#include "game/UI/shop/OfferPanel.h"
#include "game/UI/shop/UI_NewBundleBuyDialog.h"
#include "game/UI/shop/UI_PromotionBuyDialog.h"
#include "platform/ZPIAP.h"
#include "rules/Player.h"

using rules::player;

namespace {

// The end is the start plus the duration: now 1000 and a bundle time of 3600 give 4600. The bought
// flag is cleared for the new period.
void startOfferPeriod() {
    const double now = rules::deviceTime();
    player().setLastSpecialBuyTipTime(now);
    player().setSpecialBuyTipEndTime(now + static_cast<int>(SaGameConfig::GetBundleTime()));
    player().setSpecialIsBuyDone(false);
}

}  // namespace

bool OfferDialog::init(bool bigSale, bool startPeriod, UI_PromotionBuyDelegate* delegate) {
    m_bigSale = bigSale;
    m_delegate = delegate;
    QHUtilities::playEffect("sound/popDialog.mp3");
    // Must precede refreshTimeLabel, which shows what is left of the current period.
    if (startPeriod) startOfferPeriod();
    awaitPurchase();

    addModalBackdrop(this, bigSale ? 220 : 160);
    m_panel = add(OfferPanel::create(
        bigSale, [this] { toBuyMenuItem(); }, [this] { toCloseMenuItem(); }));
    refreshTimeLabel();
    timers().every("countdown", 1, [this] { refreshTimeLabel(); });
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

const char* OfferDialog::product() const { return m_bigSale ? kBigSaleProduct : kSpecialOfferProduct; }

void OfferDialog::refreshTimeLabel() { m_panel->showTimeLeft(static_cast<int>(UITaskPromotionBuy::GetTaskLastTime())); }

void OfferDialog::awaitPurchase() {
    // Both init and the buy tap come here; the check keeps it to one subscription.
    if (m_onPurchase) return;
    m_onPurchase = IapMgr::sEventPurchase.subscribe(
        [this](const ZBPurchase& purchase, const char* error) { productPurchaseCall(purchase, error); });
}

void OfferDialog::toBuyMenuItem() {
    m_panel->getBuyButton()->setEnabled(false);
    playButtonSound();
    awaitPurchase();
    ZPIAP::startPurchase(product());
}

void OfferDialog::productPurchaseCall(const ZBPurchase& purchase, const char* error) {
    // A failed purchase ends the subscription too; the next buy tap makes a new one.
    m_onPurchase.reset();
    if (error) return m_panel->getBuyButton()->setEnabled(true);
    if (purchase.productId != product()) return;
    player().setSpecialIsBuyDone(true);
    if (m_bigSale) player().setNewBundleIsBuyDone(true);
    // ExitFinishCall passes the negation of this to the delegate.
    m_bought = true;
    timers().once("leave", 0.9f, [this] { removeSp(); });
}

void OfferDialog::toCloseMenuItem() {
    m_onPurchase.reset();
    playCloseSound();
    QHUtilities::showTransparentMask(0.5f);
    removeSp();
}

void OfferDialog::removeSp() {
    // The close button may be tapped while a purchase is already closing the dialog.
    if (std::exchange(m_closing, true)) return;
    QHUtilities::DoCloseDialogAnim(this, [this] { ExitFinishCall(); });
}

void OfferDialog::ExitFinishCall() {
    if (m_delegate) m_delegate->PromotionBuyCloseCall(m_panel->positionOf("timeLeft"), !m_bought);
}

UI_NewBundleBuyDialog* UI_NewBundleBuyDialog::create(Vec2, bool startPeriod, UI_PromotionBuyDelegate* delegate) {
    return instance = make<UI_NewBundleBuyDialog>(true, startPeriod, delegate);
}

UI_NewBundleBuyDialog::~UI_NewBundleBuyDialog() {
    // A newer dialog may have taken over instance, and must keep it.
    if (instance == this) instance = nullptr;
}

Vec2 UI_NewBundleBuyDialog::getGemsIconPos() const { return m_panel->positionOf("coins"); }

Vec2 UI_NewBundleBuyDialog::getPropIconPos() const { return m_panel->positionOf("props"); }

UI_PromotionBuyDialog* UI_PromotionBuyDialog::create(Vec2, bool startPeriod, UI_PromotionBuyDelegate* delegate) {
    return make<UI_PromotionBuyDialog>(false, startPeriod, delegate);
}
