/*
 * Hands purchases and price queries to the host and announces successful purchases to older
 * listeners. startPurchase sets the paused mark before the call, so it already holds when the
 * store opens. productPurchaseSucceeded stores the text, and a timer posts it.
 */
#include "platform/ZPIAP.h"

#include "common/promo/QHAutoWarnVideo.h"
#include "engine/core/Notifications.h"
#include "platform/ZPAD.h"
#include "platform/jni/DeviceCalls.h"

void ZPIAP::startPurchase(const std::string& productId) {
    ZPAD::setIsPausedByApp(true);
    // Without the store's screen there is no return from it to revive the back key.
    if (!startpurchaseJNI(productId)) ZPAD::setIsPausedByApp(false);
}

void ZPIAP::validateProductIdentifiers(const std::string& productIds) { validateProductIdentifiersJNI(productIds); }

ZPIAP* ZPIAP::getInstance() {
    static ZPIAP m_sharedZPIAP;
    return &m_sharedZPIAP;
}

void ZPIAP::productPurchaseSucceeded(const char* text) {
    // Null keeps the earlier text. The timer reads m_lastPurchase when it runs, not when it is
    // set.
    if (text) m_lastPurchase = text;
    m_timers.once("succeeded", 0, [this] { _productPurchaseSucceeded(0); });
}

void ZPIAP::productPurchaseFailed(const char* text) {
    if (text) m_lastPurchase = text;
    m_timers.once("failed", 0, [this] { _productPurchaseFailed(0); });
}

void ZPIAP::_productPurchaseSucceeded(float) { engine::Notifications::post(m_lastPurchase); }

bool ZPIAP::purchaseSucceeded(const char*) {
    QHAutoWarnVideo::getInstance()->removeWarn();
    return false;
}
