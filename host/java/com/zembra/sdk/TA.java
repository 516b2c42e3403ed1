package com.zembra.sdk;

import com.orvan.host.CallLog;
import com.orvan.host.Device;
import com.orvan.host.Journal;
import com.orvan.host.Setting;

/** Analytics events and properties, kept in the journal. */
public final class TA {
    private TA() {}

    public static boolean isUserEnabled() {
        CallLog.record("isUserEnabled");
        return Setting.ANALYTICS.is("on");
    }

    public static void userEnable(boolean enabled) {
        CallLog.record("userEnable", enabled);
    }

    public static String getDeviceId() {
        CallLog.record("getDeviceId");
        return Device.id();
    }

    public static String getAccountId() {
        CallLog.record("getAccountId");
        return Setting.ACCOUNT.is("none") ? "" : Setting.ACCOUNT.value();
    }

    public static void login(String accountId) {
        Journal.record("login", accountId);
    }

    public static void track(String name, String properties) {
        Journal.record("track", name, properties);
    }

    public static void setSuperProperties(String json) {
        Journal.record("setSuperProperties", json);
    }

    public static void userSet(String json) {
        Journal.record("userSet", json);
    }

    public static void userSetOnce(String json) {
        Journal.record("userSetOnce", json);
    }

    public static void userAdd(String json) {
        Journal.record("userAdd", json);
    }
}
