/*
 * Sends purchases and price requests through a simulated store and listens to the events that
 * IapMgr raises. A purchase sets the pause that holds the back key, and its result, good or bad,
 * must lift it again. Prices come from a static table if it is filled, then from the saved answer
 * of the store, and last from a built-in list.
 */
#include "commerce/IapMgr.h"

#include "platform/BridgeTest.h"
#include "platform/ZPIAP.h"

namespace {

struct PurchaseTest : BridgeTest {
    std::string heard;
    // Declared after the string it writes to, so it is destroyed first and no callback can reach a
    // dead string. A null error means that the purchase is paid.
    Subscription listening = IapMgr::sEventPurchase.subscribe([this](ZBPurchase purchase, const char* error) {
        heard += purchase.productId + ":" + (error ? error : "paid");
    });
};

TEST_F(PurchaseTest, EndsInOneResultWithTheBackKeyAlive) {
    const struct {
        const char *setting, *product, *result;
    } cases[] = {
        {"succeed", "varnisk.coin1", "varnisk.coin1:paid"},
        {"fail", "varnisk.bigsale", "varnisk.bigsale:error"},
        {"succeed", "unknown", "unknown:error"},
    };
    // Emptying the string each time proves one result per purchase. The last case fails although
    // the store is set to succeed, because it does not know the product.
    for (const auto& [setting, product, result] : cases) {
        set("purchase", setting);
        ZPIAP::startPurchase(product);
        EXPECT_TRUE(ZPAD::getIsPausedByApp());
        host().run(1);
        EXPECT_EQ(std::exchange(heard, ""), result);
        EXPECT_FALSE(ZPAD::getIsPausedByApp()) << result;
    }
}

TEST_F(PurchaseTest, TheSheetWaitsForThePlayer) {
    set("purchase", "ask");
    ZPIAP::startPurchase("varnisk.coin2");
    host().run(10);
    // Neither ten seconds nor a tap beside the buttons decides for the player.
    host().tap({5, 5});
    EXPECT_EQ(heard, "");
    pressOnSheet("accept");
    EXPECT_EQ(heard, "varnisk.coin2:paid");
}

TEST_F(PurchaseTest, AReceiptThatNamesNoProductIsAFailure) {
    for (const char* receipt : {"", "varnisk.coin1", "[]", "{}", R"({"productId":7})"}) {
        // Set by hand, since no purchase was started here that would have done it.
        ZPAD::setIsPausedByApp(true);
        IapMgr::onPurchaseDidSucceed(receipt);
        EXPECT_EQ(std::exchange(heard, ""), ":error") << receipt;
        EXPECT_FALSE(ZPAD::getIsPausedByApp());
    }
}

TEST_F(PurchaseTest, TheStoreQuotesTheProductsItKnows) {
    ZPIAP::validateProductIdentifiers("varnisk.coin6|unknown|varnisk.funpack");
    host().step();
    // The unknown product is left out of the answer instead of getting an empty price.
    EXPECT_EQ(std::exchange(IapMgr::sAllIapPrices, {}),
              (IapMgr::Prices{{"varnisk.coin6", "$79.99"}, {"varnisk.funpack", "$2.99"}}));
}

TEST(ZBPurchase, ReadsAReceipt) {
    const auto full =
        ZBPurchase::parse(R"({"productId":"p","purchaseTime":1800000000000,"quantity":3,"autoRenewing":true})");
    EXPECT_EQ(std::tie(full.purchaseTime, full.quantity, full.hasAutoRenewing, full.autoRenewing),
              std::tuple(1800000000000, 3, true, true));
    // A negative quantity is read as 1, and a separate flag tells a missing autoRenewing from a
    // false one.
    const auto bare = ZBPurchase::parse(R"({"productId":"p","quantity":-2})");
    EXPECT_EQ(std::tie(bare.quantity, bare.hasAutoRenewing), std::tuple(1, false));
}

// The price table is static, so it is cleared on both sides to keep one test's prices out of the
// next.
struct PricesTest : StageTest {
    PricesTest() { IapMgr::sAllIapPrices.clear(); }
    ~PricesTest() override { IapMgr::sAllIapPrices.clear(); }
};

TEST_F(PricesTest, AnAnswerReplacesTheBuiltInPricesAndOutlivesTheRun) {
    EXPECT_EQ(IapMgr::GetAllIapPrices().size(), 8u);
    IapMgr::onValidateProductDidSucceed(R"({"a":"1 €","a":"2 €","b":5})");
    // Of the doubled key the first value stays, and the price that is a number instead of text is
    // dropped.
    const IapMgr::Prices answered{{"a", "1 €"}};
    EXPECT_EQ(IapMgr::GetAllIapPrices(), answered);

    int refusals = 0;
    const auto listening = IapMgr::sEventRequestPrice.subscribe([&](bool arrived) { refusals += !arrived; });
    // Each unusable answer is announced as a refusal and leaves the earlier prices in place.
    for (const char* answer : {"", "{}", "[1,2]", "no json"}) IapMgr::onValidateProductDidSucceed(answer);
    EXPECT_EQ(refusals, 4);
    EXPECT_EQ(IapMgr::GetAllIapPrices(), answered);

    // Clearing the table imitates a new run: the answer now has to come from what was saved.
    IapMgr::sAllIapPrices.clear();
    EXPECT_EQ(IapMgr::GetAllIapPrices(), answered);
}

TEST_F(PricesTest, DamagedSavedPricesGiveWayToTheBuiltInOnes) {
    Saved<std::string>{"IAPPrices"}.set("{\"varnisk.coin1\":");
    EXPECT_EQ(IapMgr::GetAllIapPrices()["varnisk.coin1"], "$1.99");
}

}  // namespace
