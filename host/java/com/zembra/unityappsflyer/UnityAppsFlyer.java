package com.zembra.unityappsflyer;

import com.orvan.host.CallLog;
import com.orvan.host.Journal;
import com.orvan.host.Json;
import com.orvan.host.Setting;
import java.util.Map;

/** Where the player came from: nowhere, unless the source setting names an ad network. */
public final class UnityAppsFlyer {
    private UnityAppsFlyer() {}

    public static boolean isOrganic() {
        CallLog.record("isOrganic");
        return Setting.SOURCE.is("none");
    }

    public static String getConversionData() {
        CallLog.record("getConversionData");
        return Setting.SOURCE.is("none") ? "{}" : Json.of(Map.of("media_source", Setting.SOURCE.value()));
    }

    public static void setCustomerUserId(String id) {
        Journal.record("setCustomerUserId", id);
    }

    public static void logEvent(String name, String values) {
        Journal.record("logEvent", name, values);
    }
}
