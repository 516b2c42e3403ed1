package com.orvan.host;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;

/** Opens web and mail links in the desktop's own programs. */
public final class Links {
    private Links() {}

    public static void open(String link) {
        if (!link.matches("(?i)(https?://|mailto:)\\P{Cntrl}+")) {
            Host.warn("refused to open " + Json.of(link));
            return;
        }
        CallLog.record("xdg-open", link);
        if (Host.driven) return;
        try {
            new ProcessBuilder("xdg-open", link).redirectOutput(Redirect.DISCARD).redirectError(Redirect.DISCARD).start();
        } catch (IOException error) {
            Host.warn("cannot open links: " + error.getMessage());
        }
    }
}
