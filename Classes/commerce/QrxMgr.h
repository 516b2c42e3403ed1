// Cross-promotion: the list of our other games, the house banner and the house interstitial.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "sdk/ZembraGameShow.h"

class QrxMgr {
public:
    static inline std::function<void(std::uint64_t, std::uint64_t)> sMoreRefreshCallback;

    static bool hasMoreItems(bool flag);
    static void cacheMoreItems();
    static std::vector<plinvo::AppMoreItem> getMoreItems();
    static void cacheBanner();
    static bool hasInterstitial();
    static void showInterstitial(const std::function<void()>& onClose);

    // Reports from the host.
    static void onInterstitalDidClose();
    static void onMoreDidRefresh(std::uint64_t loaded, std::uint64_t total);

private:
    static inline std::function<void()> sInterstitialDidClose;
};
