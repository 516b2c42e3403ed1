package com.orvan.bridge;

import com.orvan.host.Journal;

/** Milestone events, kept in the journal. */
public final class UnityFirebase {
    private UnityFirebase() {}

    public static void analyticsLogEvent(String name, String parameters) {
        Journal.record("analyticsLogEvent", name, parameters);
    }
}
