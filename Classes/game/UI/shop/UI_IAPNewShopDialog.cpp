/*
 * Carries the coin shop from its opening to what follows its closing. A tap on a row becomes a
 * product id for the store, and the answer comes back through a subscription that lasts for one
 * result and is taken out again at the next tap. A purchase that succeeds refreshes the goods,
 * while the counter rolls to the new amount whenever the coins change. Closing by the button leads
 * on to free coins or the revive countdown, and autoClose leads to neither.
 */
#include "game/UI/shop/UI_IAPNewShopDialog.h"

#include "app/UITaskPromotionBuy.h"
#include "commerce/IapMgr.h"
#include "common/Kit.h"
#include "game/UI/shop/OfferPanel.h"
#include "game/UI/shop/UI_FreeCoinsDialog.h"
#include "platform/ZPIAP.h"
#include "rules/Player.h"

UI_IAPNewShopDialog::~UI_IAPNewShopDialog() {
    // Another shop may have entered itself here since, and its pointer must outlive this one.
    if (instance == this) instance = nullptr;
}

bool UI_IAPNewShopDialog::init(Vec2 coinTarget) {
    instance = this;
    m_coinTarget = coinTarget;
    observe("NOTIFICATION_COINS_NUM_CHANGE", [this] { RefreshTopGem(); });
    QHUtilities::playEffect("sound/popDialog.mp3");
    awaitPurchase();
    addModalBackdrop(this, 160);
    m_sellsBigSale = QHUtilities::canShowNewBundle(false);
    refreshAll(false);
    timers().every("countdown", 1, [this] { refreshTimeLabel(); });
    playEnterAnim();
    return true;
}

std::string UI_IAPNewShopDialog::productOf(int row) const {
    if (row == kBundleRow) return m_sellsBigSale ? kBigSaleProduct : kSpecialOfferProduct;
    return fmt::format("varnisk.coin{}", row);
}

int UI_IAPNewShopDialog::getPurchaseToIndex(const ZBPurchase& purchase) {
    for (int row = 1; row < kBundleRow; ++row)
        if (purchase.productId == fmt::format("varnisk.coin{}", row)) return row;
    // Both bundle products give row 7, whichever of them is on offer now. So varnisk.coin3 gives
    // 3, either bundle 7, and an unknown id 0.
    return purchase.productId == kBigSaleProduct || purchase.productId == kSpecialOfferProduct ? kBundleRow : 0;
}

Vec2 UI_IAPNewShopDialog::getGiftPackPos(int row) const {
    if (!m_buyButtons.contains(row)) return winCentre();
    return row == kBundleRow && m_sellsBigSale ? winCentre() - Vec2{80, 0} : m_buyButtons.at(row)->worldPosition();
}

void UI_IAPNewShopDialog::awaitPurchase() {
    if (!m_onPurchase)
        m_onPurchase =
            IapMgr::sEventPurchase.subscribe(std::bind_front(&UI_IAPNewShopDialog::productPurchaseCall, this));
}

void UI_IAPNewShopDialog::selectStageItemMenuCallFunc(int row) {
    playButtonSound();
    awaitPurchase();
    if (row >= 1 && row <= kBundleRow) ZPIAP::startPurchase(productOf(row));
}

void UI_IAPNewShopDialog::productPurchaseCall(const ZBPurchase& purchase, const char* error) {
    m_onPurchase.reset();
    if (!error) {
        // Marked before refreshAll, which then lays out the goods with the bundle already bought.
        if (getPurchaseToIndex(purchase) == kBundleRow) rules::player().setSpecialIsBuyDone(true);
        refreshAll(true);
    }
    if (purchase.productId == kBigSaleProduct) autoClose();
}

void UI_IAPNewShopDialog::updateCoins(bool animate) {
    constexpr int kSteps = 6;
    const int coins = rules::player().getCurrentCoins();
    // Steps left over from an earlier roll would write old amounts over the new one.
    m_coinLabel->timers().cancelAll();
    if (!animate) return m_coinLabel->setText(std::to_string(coins));

    // The roll starts from the amount on the label. From 900 to 1000 the step is 100 / 6 = 16, so
    // it shows 916, 932, 948, 964 and 980; the last step takes 1000 itself, which absorbs the
    // rounding. The growing waits put the steps at 0, 0.02, 0.06, 0.12, 0.2 and 0.3 seconds.
    const int start = std::atoi(m_coinLabel->getText().c_str()), step = (coins - start) / kSteps;
    float wait = 0;
    for (int i = 0; i < kSteps; ++i) {
        const int shown = i + 1 == kSteps ? coins : start + (i + 1) * step;
        m_coinLabel->timers().once("", wait += 0.02f * i,
                                   [this, shown] { m_coinLabel->setText(std::to_string(shown)); });
    }
}

std::string UI_IAPNewShopDialog::setTimeToString(int seconds) { return QHUtilities::GetTimeString(seconds, true); }

void UI_IAPNewShopDialog::refreshTimeLabel() {
    if (m_bundle.time) m_bundle.time->setText(setTimeToString(static_cast<int>(UITaskPromotionBuy::GetTaskLastTime())));
}

void UI_IAPNewShopDialog::toCloseMenuItem() {
    playCloseSound();
    close([this] { ExitFinishCall(); });
    Notifications::post("EVENT_SHOW_HALL_ENTER_ANIM");
}

void UI_IAPNewShopDialog::close(Callback closed) {
    // A second close is dropped together with its callback, so ExitFinishCall cannot follow twice.
    if (std::exchange(m_closing, true)) return;
    m_onPurchase.reset();
    QHUtilities::showTransparentMask(0.5f);
    QHUtilities::DoCloseDialogAnim(this, std::move(closed));
}

void UI_IAPNewShopDialog::ExitFinishCall() {
    bool video = false, interstitial = false;
    QHUtilities::sholdPlayRewardAdType(ADRewardType::GoodInterstitial, video, interstitial,
                                       QHUtilities::bInterVideoCountDown());
    if (!video && !interstitial) return UI_FreeCoinsDialog::resumeReviveCountdown();
    showOverScene(UI_Creator::createFreeCoinsDialog(5, -1, m_coinTarget), kOverDialogZ);
}
