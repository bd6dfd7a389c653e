package org.Plugin.Facebook;

/** A social plugin that can answer and be asked nothing. */
public final class FacebookPlugin {
    public static native void nativeCallback(int code, String text);
}
