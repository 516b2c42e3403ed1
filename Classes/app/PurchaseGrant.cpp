// What each store product gives. The screen that sold it only shows the result.
#include "analytics/TAData.h"
#include "app/GameApplication.h"
#include "data/Coins.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using rules::player;

namespace {

// The zero defaults double as the answer for an unknown product, and index 0 is what the grant
// checks for.
struct Product {
    std::string_view id;
    int index = 0, coins = 0, hints = 0;
};

constexpr std::string_view kBigSale = "varnisk.bigsale";
// Rows without a last number give no hints. Index 7 appears twice, so the big sale has to be
// recognised by its id and not by its index.
constexpr Product kProducts[] = {
    {"varnisk.coin1", 1, 1000},  {"varnisk.coin2", 2, 3000},  {"varnisk.coin3", 3, 6000},   {"varnisk.coin4", 4, 13000},
    {"varnisk.coin5", 5, 28000}, {"varnisk.coin6", 6, 60000}, {"varnisk.funpack", 7, 3000}, {kBigSale, 7, 800, 5},
};

Product productOf(const ZBPurchase& purchase) {
    const auto* found = std::ranges::find(kProducts, std::string_view(purchase.productId), &Product::id);
    // The end of the table is checked before the pointer is used. Ids have to match exactly, so
    // any other spelling counts as unknown.
    return found == std::end(kProducts) ? Product{} : *found;
}

void notePaymentTime() {
    // Read once for both properties, so the two times are equal after a first payment.
    const auto now = TAData::FormatTime(static_cast<long>(rules::deviceTime()));
    TAData::getInstance()->user.setOnce.first_pay_time.setValue(now);
    TAData::getInstance()->user.set.last_pay_time.setValue(now);
}

}  // namespace

int GameApplication::getPurchaseToIndex(const ZBPurchase& purchase) { return productOf(purchase).index; }
int GameApplication::getPurchaseToAddGens(const ZBPurchase& purchase) { return productOf(purchase).coins; }
int GameApplication::getPurchaseToAddProps(const ZBPurchase& purchase) { return productOf(purchase).hints; }

// While no scene runs nothing flies, and everything is granted all the same.
void GameApplication::productPurchaseCall(const ZBPurchase& purchase, const char* error) {
    // A failed purchase leaves no trace here: no payment time, no coins.
    if (error) return;
    // Noted before the product is looked up, so a payment for an unknown product still counts as
    // one although it grants nothing.
    notePaymentTime();
    const int index = getPurchaseToIndex(purchase);
    if (index == 0) return;

    // The shop closes after the big sale, so those coins fly to the screen beneath it.
    const bool isBigSale = purchase.productId == kBigSale;
    // Set before the flight below begins, and set both ways, so an ordinary purchase undoes what
    // an earlier big sale left in an open shop.
    if (auto* shop = UI_IAPNewShopDialog::instance) shop->setTakesFlyingCoins(!isBigSale);
    const int coins = getPurchaseToAddGens(purchase);
    QHUtilities::flyGemsToTop({.amount = coins,
                               .from = QHUtilities::getGemsFlyStartPos(index),
                               .to = QHUtilities::getTopGemsIconPtW(),
                               .notifyFlight = !QHUtilities::checkIapShopOpen()});
    // The balance is raised by this call, separately from the flight, with the same amount: 800
    // for the big sale.
    payCoins(coins, coins_for::kPurchase);
    if (!isBigSale) return;

    const int hints = getPurchaseToAddProps(purchase);
    // Adds to the stock in hand: 2 hints and the 5 of the big sale make 7.
    player().setGamePropTipsNum(player().getGamePropTipsNum() + hints);
    QHUtilities::flyProps(QHUtilities::getPropsFlyStartPos(), QHUtilities::getPropsFlyEndPos(), hints);
    // Reached by the big sale alone, since the other products returned above.
    player().setSpecialIsBuyDone(true);
    player().setNewBundleIsBuyDone(true);
}
