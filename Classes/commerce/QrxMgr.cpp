/*
 * Passes calls on to ZembraGameShow and ZPAD, and hands the host's reports back to the callbacks
 * stored here.
 */
#include "commerce/QrxMgr.h"

#include <utility>

#include "platform/ZPAD.h"

bool QrxMgr::hasMoreItems(bool flag) { return ZembraGameShow::hasMore(flag); }
void QrxMgr::cacheMoreItems() { ZembraGameShow::cacheMore(); }
std::vector<plinvo::AppMoreItem> QrxMgr::getMoreItems() { return ZembraGameShow::getMore(); }
void QrxMgr::cacheBanner() { ZembraGameShow::cacheBanner(); }
bool QrxMgr::hasInterstitial() { return ZembraGameShow::hasInterstitial(); }

void QrxMgr::showInterstitial(const std::function<void()>& onClose) {
    sInterstitialDidClose = onClose;
    ZPAD::qrxShowInterstitial();
}

void QrxMgr::onInterstitalDidClose() {
    // The member is emptied before the call, so onClose may show another interstitial and store a
    // new callback, and a repeated report calls nothing.
    if (const auto onClose = std::exchange(sInterstitialDidClose, nullptr)) onClose();
}

void QrxMgr::onMoreDidRefresh(std::uint64_t loaded, std::uint64_t total) {
    if (const auto onRefresh = sMoreRefreshCallback) onRefresh(loaded, total);
}
