package com.zentrolo;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/** The activity as the game sees it: it notes each call as {@code name("text", 1)}. */
public final class OpMain {
    public static final List<String> calls = new ArrayList<>();
    /** Each of these methods throws the next time it is called, as a broken ad network might. */
    public static final Set<String> failing = new HashSet<>();

    private static void note(String name, Object... arguments) {
        calls.add(CallLog.describe(name, arguments));
        if (failing.remove(name)) throw new IllegalStateException(name + " is out of order");
    }

    public static long getWebsiteDatetime() {
        note("getWebsiteDatetime");
        return System.currentTimeMillis() / 1000;
    }

    public static boolean isNetworkConnected() {
        note("isNetworkConnected");
        return true;
    }

    public static boolean callOnBackPressed() {
        note("callOnBackPressed");
        return false;
    }

    public static void showLaunchAd() {
        note("showLaunchAd");
    }

    public static void callViewInMarket() {
        note("callViewInMarket");
    }

    public static void callLaunchPurchaseFlow(String productId) {
        note("callLaunchPurchaseFlow", productId);
    }

    public static void callVideoPlay() {
        note("callVideoPlay");
    }

    public static boolean callIsVideoReady() {
        note("callIsVideoReady");
        return true;
    }

    public static void showBanner() {
        note("showBanner");
    }

    public static void hiddenNativeAd() {
        note("hiddenNativeAd");
    }

    public static boolean isNativeAdsAvailable(String page) {
        note("isNativeAdsAvailable", page);
        return false;
    }

    public static void gameResultAd(String page, float position, int mode) {
        note("gameResultAd", page, position, mode);
    }

    public native void signSucc();

    public native void exitApp();

    public native void paySucc(String productId);

    public native void coinsReward();
}
