package com.orvan;

import java.nio.charset.StandardCharsets;

/**
 * The host's way into the library: it loads it, and hands it the window, the frames, the input and the lifecycle.
 * Everything here is called on the engine thread. Positions are window pixels, origin top-left. Paths and typed text
 * travel as the bytes that the system gave.
 */
public final class GameActivity {
    private GameActivity() {}

    static void load(byte[] libraryPath) {
        System.load(new String(libraryPath, StandardCharsets.UTF_8));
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
