package com.unity.zembra;

import com.orvan.host.CallLog;
import com.orvan.host.Device;
import com.orvan.host.Json;

/** Vibration and the package's file lists. */
public final class UnitySystem {
    private UnitySystem() {}

    public static void vibrate(int milliseconds, int amplitude) {
        CallLog.record("vibrate", milliseconds, amplitude);
    }

    public static String fetchAssetsFileList(String folder) {
        CallLog.record("fetchAssetsFileList", folder);
        return Json.of(Device.packageFiles(folder));
    }
}
