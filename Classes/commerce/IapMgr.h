// The game's side of the store: announces purchase results and keeps the store's price texts.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "commerce/ZBPurchase.h"
#include "common/eventEx.h"

class IapMgr {
public:
    using Prices = std::map<std::string, std::string>;

    // The error is null for a purchase that went through.
    static inline eventEx<std::function<void(ZBPurchase purchase, const char* error)>> sEventPurchase;
    static inline eventEx<std::function<void(bool arrived)>> sEventRequestPrice;
    static inline Prices sAllIapPrices;

    static IapMgr* getInstance();

    // This run's store prices, else those of an earlier run, else the built-in ones.
    static Prices GetAllIapPrices();

    // Reports from the host.
    static void onPurchaseDidSucceed(const char* json);
    static void onPurchaseDidSucceed(const ZBPurchase& purchase);
    static void onPurchaseDidFail(const char* productId);
    static void onValidateProductDidSucceed(const char* json);
};
