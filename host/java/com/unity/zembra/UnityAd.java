package com.unity.zembra;

import com.orvan.host.CallLog;

/** Starts the ad service, which here has nothing to prepare. */
public final class UnityAd {
    private UnityAd() {}

    public static void initAd() {
        CallLog.record("initAd");
    }
}
