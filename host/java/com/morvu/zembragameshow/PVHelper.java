package com.morvu.zembragameshow;

import com.orvan.host.CallLog;
import com.orvan.host.Device;

/** The id that outlives restarts. */
public final class PVHelper {
    private PVHelper() {}

    public static String getPersistentDeviceIdEx() {
        CallLog.record("getPersistentDeviceIdEx");
        return Device.id();
    }
}
