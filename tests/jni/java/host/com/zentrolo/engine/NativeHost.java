package com.zentrolo.engine;

/**
 * Drives the game in libpelliwick.so. Every call comes from one thread, the one that calls start, and the
 * others come between frames.
 */
public final class NativeHost {
    static {
        System.loadLibrary("pelliwick");
    }

    public static final int DOWN = 0;
    public static final int MOVE = 1;
    public static final int UP = 2;
    public static final int CANCEL = 3;
    public static final int BACK_KEY = 6;

    private NativeHost() {}

    /** False when the game cannot start; the log says why. It starts once in a process. */
    public static native boolean start(String resources, String saveDir, int width, int height);

    /** False once the game has ended. */
    public static native boolean frame(float dt);

    /** Pixels from the top left. */
    public static native void touch(int phase, float x, float y);

    public static native void key(int code);

    public static native void pause();

    public static native void resume();

    public static native void stop();
}
