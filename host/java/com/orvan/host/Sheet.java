package com.orvan.host;

import java.util.function.Consumer;

/** A host screen over the paused game. It ends accepted or declined, by the player's choice or when its time is up. */
public final class Sheet {
    private static final float UNASKED_SECONDS = 0.25f;

    final String kind;
    final String[] texts;
    boolean leavesApp;
    float seconds = Float.POSITIVE_INFINITY;
    boolean acceptsAtEnd;
    Runnable opened = () -> {};
    Consumer<Boolean> closed = accepted -> {};

    public Sheet(String kind, String... texts) {
        this.kind = kind;
        this.texts = texts;
    }

    /** A sheet that is only there to be read. */
    public static Sheet notice(String kind, String... texts) {
        return new Sheet(kind, texts).answeredBy(Setting.NOTICE);
    }

    /** The game goes to the background meanwhile; it counts on the return to revive its back key. */
    public Sheet leavingApp() {
        leavesApp = true;
        return this;
    }

    public Sheet endingAfter(float duration, boolean accepted) {
        seconds = duration;
        acceptsAtEnd = accepted;
        return this;
    }

    /** Unless the setting is "ask", it answers in the player's place. */
    public Sheet answeredBy(Setting setting) {
        if (setting.is("ask")) return this;
        return endingAfter(UNASKED_SECONDS, !setting.is("skip") && !setting.is("fail") && !setting.is("refuse"));
    }

    public Sheet onOpen(Runnable callback) {
        opened = callback;
        return this;
    }

    public Sheet onClose(Consumer<Boolean> callback) {
        closed = callback;
        return this;
    }
}
