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

    // The player has been shown an item of the list, or has tapped it.
    static void onMoreItemDidShow(const plinvo::AppMoreItem& item);
    static void onMoreItemDidClick(const plinvo::AppMoreItem& item);

    // Reports from the host.
    static void onInterstitalDidClose();
    static void onMoreDidRefresh(std::uint64_t loaded, std::uint64_t total);

private:
    static inline std::function<void()> sInterstitialDidClose;
};
