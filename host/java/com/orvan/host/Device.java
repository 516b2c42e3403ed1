package com.orvan.host;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.UUID;

/** This installation's id and the files of its package. */
public final class Device {
    private Device() {}

    private static final String DRIVEN_ID = "00000000-0000-4000-8000-000000000001";
    private static String id;

    public static String id() {
        if (id != null) return id;
        Path file = Host.home.resolve("device-id");
        try {
            String saved = Files.exists(file) ? Files.readString(file, StandardCharsets.ISO_8859_1).strip() : "";
            if (saved.matches("[\\w-]+")) return id = saved;
            id = newId();
            Files.writeString(file, id);
        } catch (IOException error) {
            if (id == null) id = newId();
            Host.warn("cannot keep the device id: " + error);
        }
        return id;
    }

    private static String newId() {
        return Host.driven ? DRIVEN_ID : UUID.randomUUID().toString();
    }

    static void forgetId() {
        id = null;
    }

    /**
     * The files directly in a folder, as paths from the package's root. Asked for before the first frame, while the
     * VM still interprets: the names come in one call, and each is looked at in one more.
     */
    public static List<String> packageFiles(String folder) {
        Path inside = Host.gamePackage.resolve(folder).normalize();
        if (!inside.startsWith(Host.gamePackage)) return List.of();
        File directory = inside.toFile();
        String[] names = directory.list();
        if (names == null) return List.of();
        String prefix = inside.equals(Host.gamePackage) ? "" : Host.gamePackage.relativize(inside) + "/";
        List<String> files = new ArrayList<>();
        for (String name : names) {
            if (new File(directory, name).isFile()) files.add(prefix + name);
        }
        Collections.sort(files);
        return files;
    }
}
