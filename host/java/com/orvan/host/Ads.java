package com.orvan.host;

import com.orvan.UnityMessenger;

/** Placeholder videos and interstitials, and the consent form. */
public final class Ads {
    private Ads() {}

    private static final String PLATFORM = "placeholder";
    private static final long BEST_GRADE = 1;
    private static final float SECONDS = 3;

    public static boolean hasVideo() {
        return !Setting.VIDEO.is("unavailable");
    }

    public static boolean hasInterstitial() {
        return !Setting.INTERSTITIAL.is("unavailable");
    }

    public static boolean has(String placement, long grades) {
        if ((grades & BEST_GRADE) == 0) return false;
        return placement.equals("rewardedvideo_0") ? hasVideo() : placement.equals("fullscreen_0") && hasInterstitial();
    }

    public static void showVideo(String token) {
        if (!hasVideo() || Setting.VIDEO.is("none")) return;
        Screens.show(ad("video", Setting.VIDEO)
                .onOpen(() -> UnityMessenger.onRewardedVideoShownN(token, PLATFORM))
                .onClose(watched -> {
                    if (watched) UnityMessenger.onRewardedVideoCompletedN(token, PLATFORM);
                    UnityMessenger.onRewardedVideoDismissedN(token, PLATFORM);
                }));
    }

    public static void showInterstitial(String token) {
        if (!hasInterstitial() || Setting.INTERSTITIAL.is("none")) return;
        Screens.show(ad("interstitial", Setting.INTERSTITIAL)
                .onOpen(() -> UnityMessenger.onInterstitialShownN(token, PLATFORM))
                .onClose(watched -> UnityMessenger.onInterstitialDismissedN(token, PLATFORM)));
    }

    public static boolean needsConsent() {
        return !Setting.CONSENT.is("none");
    }

    public static void askConsent() {
        Screens.show(new Sheet("consent")
                .answeredBy(Setting.CONSENT)
                .onClose(UnityMessenger::onConsentDismissWithResultN));
    }

    private static Sheet ad(String kind, Setting ending) {
        return new Sheet(kind).leavingApp().endingAfter(SECONDS, true).answeredBy(ending);
    }
}
