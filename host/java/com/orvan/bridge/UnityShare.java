package com.orvan.bridge;

import com.orvan.UnityMessenger;
import com.orvan.host.CallLog;
import com.orvan.host.Links;
import com.orvan.host.Screens;
import com.orvan.host.Setting;
import com.orvan.host.Sheet;

/** The share sheet and social pages. */
public final class UnityShare {
    private UnityShare() {}

    public static void shareViaOS(String text, String link, String extra) {
        CallLog.record("shareViaOS", text, link, extra);
        Screens.show(new Sheet("share", (text + "\n" + link).strip())
                .leavingApp()
                .answeredBy(Setting.SHARE)
                .onClose(UnityMessenger::onUnityShareResultN));
    }

    public static void openSocialLink(String appLink, String webLink) {
        CallLog.record("openSocialLink", appLink, webLink);
        Links.open(webLink);
    }
}
