package com.orvan;

/** The library's callbacks. Any thread may call them; the game hears each at its next frame. */
public final class UnityMessenger {
    private UnityMessenger() {}

    public static native void onAppQuitN();
    public static native void onBackPressedN();
    public static native void onProductPurchaseSucceededN(String json);
    public static native void onProductPurchaseFailedN(String productId);
    public static native void onProductValidateSucceededN(String json);
    public static native void onConsentDismissWithResultN(boolean consented);
    public static native void onInterstitalDidCloseN();
    public static native void onMoreDidRefreshN(long loaded, long total);
    public static native void onUnityShareResultN(boolean shared);
    public static native void onFBLoginN(String json);
    public static native void onFBShareN(String result);
    public static native void onFBGraphRequestN(String path, String result);
    public static native void onGoogleReviewLoadResultN();
    public static native void onGoogleReviewShowResultN(boolean shown);
    public static native void onQueryNotificatonSettingN(boolean allowed);
    public static native void onDataDidChangeN(String key, String value);
    public static native void onRemoteConfigN(boolean fetched);
    public static native void onNetworkStatusChangeN(boolean connected);
    public static native void onMemoryWarnN(int level);
    public static native void onLowMemoryDeviceN(boolean low);
    public static native void onBannerLoadedN(String placement, String platform);
    public static native void onBbannerLoadedN(String placement, String platform);
    public static native void onNativeAdLoadedN(String placement, String platform);
    public static native void onInterstitialLoadedN(String placement, String platform);
    public static native void onRewardedVideoLoadedN(String placement, String platform);
    public static native void onBannerShownN(String placement, String platform);
    public static native void onBannerClickedN(String placement, String platform);
    public static native void onBbannerShownN(String placement, String platform);
    public static native void onBbannerClickedN(String placement, String platform);
    public static native void onNativeAdShownN(String placement, String platform);
    public static native void onNativeAdClickedN(String placement, String platform);
    public static native void onInterstitialShownN(String placement, String platform);
    public static native void onInterstitialClickedN(String placement, String platform);
    public static native void onInterstitialDismissedN(String placement, String platform);
    public static native void onRewardedVideoShownN(String placement, String platform);
    public static native void onRewardedVideoCompletedN(String placement, String platform);
    public static native void onRewardedVideoDismissedN(String placement, String platform);
    public static native void onRewardedVideoClickedN(String placement, String platform);
}
