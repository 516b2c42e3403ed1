package com.unity.zembra;

import com.orvan.host.CallLog;
import com.orvan.host.Setting;

/** The player's A/B group. */
public final class ABTest {
    private ABTest() {}

    public static String getGroup() {
        CallLog.record("getGroup");
        return Setting.GROUP.is("none") ? "" : Setting.GROUP.value();
    }

    public static void ackGroup() {
        CallLog.record("ackGroup");
    }
}
