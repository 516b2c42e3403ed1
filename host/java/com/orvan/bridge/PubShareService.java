package com.orvan.bridge;

/** The library's template natives. None of them changes what the game does. */
public final class PubShareService {
    private PubShareService() {}

    public static native void pictureDidSave();
    public static native void changeTotalMoney();
    public static native void didReceiveRewardResponse();
    public static native void didFailToReceiveRewardResponse();
    public static native void didCompleteVideo();
    public static native void showWarnVideo();
    public static native void removeWarnVideo();
    public static native void didPurchaseSuccess();
    public static native void onUnityAdsVideoCompleted();
    public static native void endDirector();
    public static native void setWritablePaht(String path);
}
