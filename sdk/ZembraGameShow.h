// The installation's identity, and cross-promotion. There are no other games to promote: the list is empty and
// house ads are never ready.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/AppItem.h"

class ZembraGameShow {
public:
    // Made on first use and kept in the store.
    static std::string getDeviceId();
    static std::string getCountryCode();

    static void cacheBanner() {}

    static void cacheInterstitial() {}
    static bool hasInterstitial() { return false; }
    static void showInterstitial(std::string_view /*placement*/) {}

    static void cacheStartInterstitial() {}
    static bool hasStartInterstitial() { return false; }
    static void showStartInterstitial(std::string_view /*placement*/ = {}) {}

    static void showStickee(int /*position*/, std::string_view /*placement*/) {}
    static void hideStickee() {}

    static void cacheMore() {}
    static bool hasMore(bool /*withPictures*/) { return false; }
    static std::vector<plinvo::AppMoreItem> getMore() { return {}; }
    static void onMoreItemDidClick(const plinvo::AppMoreItem& /*item*/) {}
    static void showMore(std::string_view /*placement*/) {}
};
