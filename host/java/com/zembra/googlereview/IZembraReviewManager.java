package com.zembra.googlereview;

import com.orvan.UnityMessenger;
import com.orvan.host.CallLog;
import com.orvan.host.Callbacks;
import com.orvan.host.Screens;
import com.orvan.host.Setting;
import com.orvan.host.Sheet;

/** The store's review sheet. */
public final class IZembraReviewManager {
    private IZembraReviewManager() {}

    public static void loadGoogleReview() {
        CallLog.record("loadGoogleReview");
        if (!Setting.REVIEW.is("none")) Callbacks.post(UnityMessenger::onGoogleReviewLoadResultN);
    }

    /** The answer says whether the sheet was shown, never what the player made of it. */
    public static void startGoogleReview() {
        CallLog.record("startGoogleReview");
        if (Setting.REVIEW.is("fail")) {
            Callbacks.post(() -> UnityMessenger.onGoogleReviewShowResultN(false));
            return;
        }
        Screens.show(new Sheet("review")
                .leavingApp()
                .answeredBy(Setting.REVIEW)
                .onClose(accepted -> UnityMessenger.onGoogleReviewShowResultN(true)));
    }
}
