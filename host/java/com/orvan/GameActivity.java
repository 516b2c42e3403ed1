package com.orvan;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.UUID;
import java.util.jar.JarFile;

/**
 * The host's way into the library: it loads it, and hands it the window, the frames, the input and the lifecycle.
 * Everything here is called on the engine thread. Positions are window pixels, origin top-left. Paths and typed text
 * travel as the bytes that the system gave.
 */
public final class GameActivity {
    private GameActivity() {}

    static void prepare() {
        for (int part = 0; part < WarmUp.PARTS; ++part) {
            Thread warming = new Thread(new WarmUp(part), "warm-up");
            warming.setDaemon(true);
            warming.start();
        }
    }

    static void load(byte[] libraryPath) {
        System.load(new String(libraryPath, StandardCharsets.UTF_8));
    }

    /**
     * Loading classes is most of what the host's first calls cost. While the shell opens the window and the game
     * starts, three threads ready what those calls use, each in the order that they come. The first readies lambdas,
     * which the services' first call already makes, the executor and the future that deliver callbacks, and the
     * channels that the journal is written through. The second readies paths, the random ids and the patterns. The
     * third loads the host's classes, without running them.
     */
    private static final class WarmUp implements Runnable {
        static final int PARTS = 3;

        private static final List<String> READIED_FIRST = List.of(
                "java.util.concurrent.Executors",
                "java.util.concurrent.ThreadPoolExecutor",
                "java.util.concurrent.LinkedBlockingQueue",
                "java.util.concurrent.CompletableFuture",
                "sun.nio.fs.UnixChannelFactory",
                "sun.nio.ch.FileChannelImpl",
                "java.nio.channels.Channels");

        private final int part;

        WarmUp(int part) {
            this.part = part;
        }

        @Override
        public void run() {
            switch (part) {
                case 0 -> readyFirstCalls();
                case 1 -> readyPathsAndIds();
                default -> loadHostClasses();
            }
        }

        private static void readyFirstCalls() {
            Runnable lambda = () -> {};
            lambda.run();
            for (String name : READIED_FIRST) {
                try {
                    Class.forName(name, true, null);
                } catch (ClassNotFoundException ignored) {
                    // Each is readied when it is first used in any case.
                }
            }
        }

        private static void readyPathsAndIds() {
            // A folder is not listed: a listing that the end of the process cut short would look like a leak.
            Path home = Path.of(System.getProperty("java.home")).normalize();
            List<String> files = new ArrayList<>();
            for (String name : List.of("release", "lib")) {
                Path file = home.resolve(name).normalize();
                if (file.startsWith(home) && file.toFile().isFile()) files.add(home.relativize(file) + "/" + name);
            }
            Collections.sort(files);
            UUID.randomUUID();
            "warm-up".matches("[\\w-]+");
        }

        private static void loadHostClasses() {
            ClassLoader loader = GameActivity.class.getClassLoader();
            try (JarFile jar = new JarFile(System.getProperty("java.class.path"))) {
                for (var entry : Collections.list(jar.entries())) {
                    String name = entry.getName();
                    if (!name.endsWith(".class")) continue;
                    Class.forName(name.substring(0, name.length() - 6).replace('/', '.'), false, loader);
                }
            } catch (IOException | ClassNotFoundException ignored) {
                // Each class is loaded when it is first used in any case.
            }
        }
    }

    /** False when the saved game cannot be opened. */
    static native boolean openFolders(byte[] packageFolder, byte[] writableFolder);

    static native void surfaceChanged(int width, int height);

    /** Runs the game's start callback; false when it refuses to start. */
    static native boolean start();

    static native void step(float seconds);

    /** Records the scene; the host may add to the picture before it finishes it. */
    static native void beginPicture();

    /** False when nothing has changed since the last picture, and so nothing was drawn. */
    static native boolean finishPicture(boolean always);

    /** The phase is 0 for down, 1 for a move, 2 for up and 3 for a cancelled touch. */
    static native void touch(int phase, float x, float y);

    static native void wheel(float x, float y, float notches);

    static native void back();

    /** A line feed is the return key. */
    static native void insertText(byte[] text);

    static native void deleteBackward();

    static native void pause();

    static native void resume();

    static native void destroy();
}
