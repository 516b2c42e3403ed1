package com.unity.zembra;

import com.orvan.host.Journal;

/** Reports on how play is going, kept in the journal. */
public final class UnityGame {
    private UnityGame() {}

    public static void onGameEvent(String name, String json) {
        Journal.record("onGameEvent", name, json);
    }

    public static void onPlayLevel(int level, int previous, String text) {
        Journal.record("onPlayLevel", level, previous, text);
    }

    public static void onExitLevel(int level, int previous, String text) {
        Journal.record("onExitLevel", level, previous, text);
    }

    public static void onLevelEnd(int level, boolean ended, int levelAgain, String text) {
        Journal.record("onLevelEnd", level, ended, levelAgain, text);
    }

    public static void onUserLevel(int level) {
        Journal.record("onUserLevel", level);
    }
}
