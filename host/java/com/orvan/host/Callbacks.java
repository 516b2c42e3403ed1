package com.orvan.host;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** Carries the services' answers to the library, in order, on a thread of their own. */
public final class Callbacks {
    private Callbacks() {}

    private static final List<Runnable> waiting = new ArrayList<>();
    private static final ExecutorService thread = Executors.newSingleThreadExecutor(work -> {
        Thread worker = new Thread(work, "host-callbacks");
        worker.setDaemon(true);
        return worker;
    });

    public static void post(Runnable callback) {
        waiting.add(callback);
    }

    /** Runs between frames and returns once the library has them all, so the frame that hears each is repeatable. */
    public static void deliver() {
        if (waiting.isEmpty()) return;
        List<Runnable> due = List.copyOf(waiting);
        waiting.clear();
        CompletableFuture.runAsync(() -> due.forEach(Runnable::run), thread).join();
    }

    static void clear() {
        waiting.clear();
    }
}
