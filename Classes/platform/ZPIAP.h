// Starts store purchases and asks for prices. The answers arrive through IapMgr.
#pragma once

#include <string>

#include "engine/core/Scheduler.h"

class ZPIAP {
public:
    static void startPurchase(const std::string& productId);
    // The ids are joined by "|".
    static void validateProductIdentifiers(const std::string& productIds);

    // The older interface, which announces a purchase as a notification named after it.
    static ZPIAP* getInstance();
    void productPurchaseSucceeded(const char* text);
    void productPurchaseFailed(const char* text);
    bool purchaseSucceeded(const char* text);
    bool isSupportIAP() const { return false; }

private:
    void _productPurchaseSucceeded(float);
    void _productPurchaseFailed(float) {}

    std::string m_lastPurchase;
    engine::Timers m_timers;
};
