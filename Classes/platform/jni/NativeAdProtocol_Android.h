// The host's bottom and inner native ads, reached through the platform library's bridge.
#pragma once

class NativeAdProtocol_Android {
public:
    static constexpr const char* TAG = "NativeAdProtocol";
    static constexpr const char* javaClassPath = "com/zembra/nap/NAP";

    static bool hasBottomAd();
    static void showBottomAd(float height);
    static void hideBottomAd();
    static bool hasInnerAd();
    static void showInnerAd(float x, float y, float width, float height);
    static void hideInnerAd();
};
