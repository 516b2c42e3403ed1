package com.orvan.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

/** Analytics and reminders, one JSON line each, in the writable folder. They go nowhere else. */
public final class Journal {
    private Journal() {}

    private static final long MAX_BYTES = 512 << 10;
    private static boolean warned;

    public static void record(String method, Object... args) {
        CallLog.record(method, args);
        byte[] line = (CallLog.describe(method, args) + "\n").getBytes(StandardCharsets.UTF_8);
        if (line.length > MAX_BYTES) return;
        Path file = Host.home.resolve("journal.jsonl");
        try {
            if (file.toFile().length() + line.length > MAX_BYTES) {
                Files.move(file, file.resolveSibling("journal.old.jsonl"), StandardCopyOption.REPLACE_EXISTING);
            }
            Files.write(file, line, StandardOpenOption.CREATE, StandardOpenOption.APPEND);
        } catch (IOException error) {
            if (!warned) Host.warn("cannot write the journal: " + error);
            warned = true;
        }
    }
}
