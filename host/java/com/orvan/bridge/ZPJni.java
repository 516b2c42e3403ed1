package com.orvan.bridge;

import com.orvan.UnityMessenger;
import com.orvan.host.Ads;
import com.orvan.host.CallLog;
import com.orvan.host.Journal;
import com.orvan.host.Links;
import com.orvan.host.Screens;
import com.orvan.host.Setting;
import com.orvan.host.Sheet;

/** Ads, consent, device texts, alerts and reminders. */
public final class ZPJni {
    private ZPJni() {}

    public static boolean needConsent() {
        CallLog.record("needConsent");
        return Ads.needsConsent();
    }

    public static void showConsent() {
        CallLog.record("showConsent");
        Ads.askConsent();
    }

    public static boolean isVideoOnlyReady() {
        CallLog.record("isVideoOnlyReady");
        return Ads.hasVideo();
    }

    public static boolean hasAdWithGrades(String placement, long grades) {
        CallLog.record("hasAdWithGrades", placement, grades);
        return Ads.has(placement, grades);
    }

    public static void showVideoOnly(String token) {
        CallLog.record("showVideoOnly", token);
        Ads.showVideo(token);
    }

    public static boolean hasADMobInterstitialOnly(String placement) {
        CallLog.record("hasADMobInterstitialOnly", placement);
        return Ads.hasInterstitial();
    }

    public static void showADMobInterstitialOnly(String token, String placement) {
        CallLog.record("showADMobInterstitialOnly", token, placement);
        Ads.showInterstitial(token);
    }

    public static void enablePlacementSubs(String placement) {
        CallLog.record("enablePlacementSubs", placement);
    }

    public static float getAdHeight() {
        CallLog.record("getAdHeight");
        return 0;
    }

    public static void showAD(boolean shown, boolean flag, int orientation, String token) {
        CallLog.record("showAD", shown, flag, orientation, token);
    }

    public static void hideBbanner(String placement, boolean flag) {
        CallLog.record("hideBbanner", placement, flag);
    }

    public static String getAppName() {
        CallLog.record("getAppName");
        return "Varnisk";
    }

    public static String getDeviceModel() {
        CallLog.record("getDeviceModel");
        return "Desktop " + System.getProperty("os.arch");
    }

    public static String getSystemVersion() {
        CallLog.record("getSystemVersion");
        return System.getProperty("os.name") + " " + System.getProperty("os.version");
    }

    public static String getAppVersion() {
        CallLog.record("getAppVersion");
        return "1.0.16";
    }

    public static int getSafeAreaBottom() {
        CallLog.record("getSafeAreaBottom");
        return 0;
    }

    /** Asked so often that it would bury the other calls in the log. */
    public static boolean isTestOn(String name) {
        return Setting.TESTER.lists(name);
    }

    public static void openURL(String url) {
        CallLog.record("openURL", url);
        Links.open(url);
    }

    public static void gotoAppStore(String appPackage) {
        CallLog.record("gotoAppStore", appPackage);
        Screens.show(Sheet.notice("store").leavingApp());
    }

    public static void toast(String text) {
        CallLog.record("toast", text);
        Screens.toast(text);
    }

    public static void showSystemAlert(String title, String message, String button) {
        CallLog.record("showSystemAlert", title, message, button);
        Screens.show(Sheet.notice("alert", message, title, button));
    }

    public static void showExitConfirmDlg() {
        CallLog.record("showExitConfirmDlg");
        Screens.show(new Sheet("exit").onClose(accepted -> {
            if (accepted) UnityMessenger.onAppQuitN();
        }));
    }

    public static void showPrivacyPolicy() {
        CallLog.record("showPrivacyPolicy");
        Screens.show(Sheet.notice("privacy"));
    }

    /** A reminder replaces an earlier one of the same id. */
    public static void setNotificationNew(String text, String title, int seconds, int id) {
        Journal.record("setNotificationNew", text, title, seconds, id);
    }

    /** Weekday 1 is Sunday. */
    public static void setWeekNotification(String text, String title, int weekday, int hour, int minute, int id) {
        Journal.record("setWeekNotification", text, title, weekday, hour, minute, id);
    }

    public static void cancelNotificationNew(int id) {
        Journal.record("cancelNotificationNew", id);
    }
}
