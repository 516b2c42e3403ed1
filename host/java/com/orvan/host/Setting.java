package com.orvan.host;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Properties;

/** The host's settings: the values that each takes, its default in play and its default under the driver. */
public enum Setting {
    GROUP("[a-h]|none", "a", "a"),
    /** The tester's switches that are on, separated by commas or blanks. */
    TESTER(".*", "none", "none"),
    CONSENT("none|ask|grant|refuse", "none", "none"),
    /** With "none" an ad is promised and never comes; with "unavailable" there is none to offer. */
    VIDEO("ask|complete|skip|none|unavailable", "ask", "complete"),
    INTERSTITIAL("ask|complete|none|unavailable", "unavailable", "unavailable"),
    PURCHASE("ask|succeed|fail", "ask", "succeed"),
    PRICES("answer|none", "answer", "answer"),
    SHARE("ask|succeed|fail", "ask", "succeed"),
    REVIEW("ask|succeed|fail|none", "ask", "succeed"),
    /** Alerts, the legal pages and the store page. */
    NOTICE("ask|dismiss", "ask", "dismiss"),
    ANALYTICS("on|off", "on", "on"),
    /** The analytics account that an early version left behind. */
    ACCOUNT(".+", "none", "none"),
    /** The ad network that brought the player. */
    SOURCE(".+", "none", "none");

    private final String pattern;
    private final String inPlay;
    private final String whenDriven;
    private String value;

    Setting(String pattern, String inPlay, String whenDriven) {
        this.pattern = pattern;
        this.inPlay = inPlay;
        this.whenDriven = whenDriven;
        value = inPlay;
    }

    public String value() {
        return value;
    }

    public boolean is(String expected) {
        return value.equals(expected);
    }

    public boolean lists(String word) {
        return value.contains(word) && List.of(value.split("[, ]+")).contains(word);
    }

    static boolean set(String name, String value) {
        for (Setting setting : values()) {
            if (setting.name().equalsIgnoreCase(name) && value.matches(setting.pattern)) {
                setting.value = value;
                return true;
            }
        }
        return false;
    }

    /** Starts from the defaults. A mistake in the file is reported and does not keep the game from starting. */
    static void load(Path file) {
        for (Setting setting : values()) setting.value = Host.driven ? setting.whenDriven : setting.inPlay;
        if (!Files.exists(file)) return;
        Properties saved = new Properties();
        try (InputStream input = Files.newInputStream(file)) {
            saved.load(input);
        } catch (IOException | IllegalArgumentException error) {
            Host.warn("cannot read " + file + ": " + error);
        }
        for (String name : saved.stringPropertyNames()) {
            String value = saved.getProperty(name).strip();
            if (!set(name, value)) Host.warn(file + ": ignored " + name + "=" + value);
        }
    }
}
