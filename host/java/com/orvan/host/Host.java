package com.orvan.host;

import java.nio.file.Path;

/** What the shell calls to start, set and step the services. Like them, it is used on the engine thread only. */
public final class Host {
    private Host() {}

    static Path home;
    static Path gamePackage;
    /** Under the driver and the tests nothing leaves the process, and every run goes the same way. */
    static boolean driven;

    public static void start(String homeFolder, String packageFolder, boolean isDriven) {
        home = Path.of(homeFolder);
        gamePackage = Path.of(packageFolder).toAbsolutePath().normalize();
        driven = isDriven;
        Callbacks.clear();
        CallLog.take();
        Screens.clear();
        Device.forgetId();
        Setting.load(home.resolve("host.properties"));
    }

    /** False when there is no such setting, or it does not take this value. */
    public static boolean set(String name, String value) {
        return Setting.set(name, value);
    }

    static void warn(String message) {
        System.err.println("host: " + message);
    }
}
