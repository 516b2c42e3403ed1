package com.orvan.host;

import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.Deque;

/** The calls that the game has made, kept for the driver. When nobody collects them, the oldest are dropped. */
public final class CallLog {
    private CallLog() {}

    private static final int MAX_CHARACTERS = 2 << 20;
    private static final Deque<String> calls = new ArrayDeque<>();
    private static int characters;

    public static void record(String method, Object... args) {
        if (!Host.driven) return;
        String call = describe(method, args);
        calls.add(call);
        characters += call.length();
        while (characters > MAX_CHARACTERS) characters -= calls.remove().length();
    }

    /** The calls since the last time, as a JSON array. */
    public static String take() {
        String all = "[" + String.join(",", calls) + "]";
        calls.clear();
        characters = 0;
        return all;
    }

    static String describe(String method, Object[] args) {
        return "{\"method\":" + Json.of(method) + ",\"args\":" + Json.of(Arrays.asList(args)) + "}";
    }
}
