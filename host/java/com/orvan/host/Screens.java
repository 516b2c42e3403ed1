package com.orvan.host;

import java.util.ArrayDeque;
import java.util.Deque;

/** The sheets and toasts that wait to be shown. The shell asks for them before each frame and draws them. */
public final class Screens {
    private Screens() {}

    private static final Deque<Sheet> sheets = new ArrayDeque<>();
    private static final Deque<String> toasts = new ArrayDeque<>();
    private static Sheet showing;
    private static float elapsed;

    public static void show(Sheet sheet) {
        sheets.add(sheet);
    }

    public static void toast(String text) {
        toasts.add(text);
    }

    /** Null when there is none. */
    public static String takeToast() {
        return toasts.poll();
    }

    /** Starts the next sheet and answers its kind, or null when none waits. */
    public static String open() {
        showing = sheets.poll();
        if (showing == null) return null;
        elapsed = 0;
        Callbacks.post(showing.opened);
        return showing.kind;
    }

    public static String text(int index) {
        return index < showing.texts.length ? showing.texts[index] : "";
    }

    public static boolean leavesApp() {
        return showing.leavesApp;
    }

    /** Lets time pass. Answers how far the sheet has run, which stays 0 for one that waits for the player. */
    public static float advance(float seconds) {
        elapsed += seconds;
        float progress = elapsed / showing.seconds;
        if (progress >= 1) close(showing.acceptsAtEnd);
        return progress;
    }

    public static void close(boolean accepted) {
        Sheet sheet = showing;
        showing = null;
        Callbacks.post(() -> sheet.closed.accept(accepted));
    }

    static void clear() {
        sheets.clear();
        toasts.clear();
        showing = null;
    }
}
