package com.zembra.privacy;

import com.orvan.host.CallLog;
import com.orvan.host.Screens;
import com.orvan.host.Sheet;

/** The terms of use. */
public final class ZBSpreadPrivacyPolicy {
    private ZBSpreadPrivacyPolicy() {}

    public static void showTerms() {
        CallLog.record("showTerms");
        Screens.show(Sheet.notice("terms"));
    }
}
