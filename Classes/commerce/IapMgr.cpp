/*
 * Turns the host's purchase and price reports into events, and keeps the price texts that the game
 * displays. A price answer is parsed by readPrices, held in sAllIapPrices for this run and saved
 * as raw text for later ones. GetAllIapPrices reads that text back through the same parser.
 */
#include "commerce/IapMgr.h"

#include <optional>

#include "Prelude.h"
#include "engine/core/Json.h"
#include "engine/storage/Saved.h"
#include "platform/ZPAD.h"

namespace {

constexpr const char* kBuiltInPrices =
    R"({"varnisk.coin1":"$1.99","varnisk.coin2":"$5.99","varnisk.coin3":"$9.99","varnisk.coin4":"$19.99",)"
    R"("varnisk.coin5":"$39.99","varnisk.coin6":"$79.99","varnisk.funpack":"$2.99","varnisk.bigsale":"$0.99"})";
constexpr Saved<std::string> kSavedPrices{"IAPPrices", kBuiltInPrices};
// An empty object, "{}", has two characters and so counts as no answer.
constexpr std::size_t kShortestAnswer = 3;

// Gives nullopt only when the text is not a JSON object. A price that is not a string is skipped,
// and of a repeated product the first price stays, as emplace does not overwrite.
std::optional<IapMgr::Prices> readPrices(std::string_view text) {
    const auto answer = json::parse(text);
    if (!answer.IsObject()) return std::nullopt;
    IapMgr::Prices prices;
    for (const auto& [product, price] : answer.GetObject()) {
        if (price.IsString()) prices.emplace(product.GetString(), price.GetString());
    }
    return prices;
}

}  // namespace

IapMgr* IapMgr::getInstance() {
    static IapMgr instance;
    return &instance;
}

IapMgr::Prices IapMgr::GetAllIapPrices() {
    if (sAllIapPrices.empty()) {
        const auto saved = readPrices(kSavedPrices.get());
        // The built-in text is an object, so its result can be dereferenced without a test.
        sAllIapPrices = saved ? *saved : *readPrices(kBuiltInPrices);
    }
    return sAllIapPrices;
}

void IapMgr::onPurchaseDidSucceed(const char* json) {
    const ZBPurchase purchase = ZBPurchase::parse(json);
    if (!purchase.productId.empty()) return onPurchaseDidSucceed(purchase);
    engine::log("The store confirmed a purchase without naming its product");
    onPurchaseDidFail("");
}

void IapMgr::onPurchaseDidSucceed(const ZBPurchase& purchase) { sEventPurchase.onTrigger(purchase, nullptr); }

void IapMgr::onPurchaseDidFail(const char* productId) {
    // A null id becomes an empty one, since a std::string must not be built from null.
    sEventPurchase.onTrigger(ZBPurchase::build(productId ? productId : ""), "error");
    ZPAD::setIsPausedByApp(false);
}

void IapMgr::onValidateProductDidSucceed(const char* json) {
    const std::string_view answer = json ? json : "";
    const auto prices = answer.size() < kShortestAnswer ? std::nullopt : readPrices(answer);
    if (prices) {
        sAllIapPrices = *prices;
        kSavedPrices.set(answer);
    } else {
        engine::log("The store's answer holds no prices");
    }
    // Raised for a refused answer too, with false; the earlier prices then stay as they were.
    sEventRequestPrice.onTrigger(prices.has_value());
}
