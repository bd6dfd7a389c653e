package org.Plugin.Facebook;

import com.zentrolo.CallLog;
import java.util.ArrayList;
import java.util.List;

/** The social plugin with a player who is signed in. It notes each call as {@code name(1, "text", null)}. */
public final class FacebookPlugin {
    public static final List<String> calls = new ArrayList<>();
    public static boolean loggedIn = true;

    private static void note(String name, Object... arguments) {
        calls.add(CallLog.describe(name, arguments));
    }

    /** An answer that the next deletion gives at once, from inside the game's call, as a plugin may. */
    public static String answerWhileDeleting;
    public static boolean answeredInsideWasHeardAtOnce;

    public static void request(int code, String path, String permission) {
        note("request", code, path, permission);
        if (code == 5000 && answerWhileDeleting != null) {
            int before = calls.size();
            String answer = answerWhileDeleting;
            answerWhileDeleting = null;
            nativeCallback(10, answer);
            answeredInsideWasHeardAtOnce = calls.size() > before;
        }
    }

    public static void login(int code, String text) {
        note("login", code, text);
    }

    public static void logout(int code) {
        note("logout", code);
    }

    public static boolean isLogin() {
        return loggedIn;
    }

    public static void postStatus(int code, String name, String caption, String description, String link,
                                  String picture) {
        note("postStatus", code, name, caption, description, link, picture);
    }

    public static void gameRequests(int code) {
        note("gameRequests", code);
    }

    public static void gameRequests(int code, String ids, String message) {
        note("gameRequests", code, ids, message);
    }

    public static void inviteFriends(String first, String second) {
        note("inviteFriends", first, second);
    }

    public static void setUserLevelAndScore(int level, String score, String userId) {
        note("setUserLevelAndScore", level, score, userId);
    }

    public static void setUserUnlockLevel(int level, String score, String userId) {
        note("setUserUnlockLevel", level, score, userId);
    }

    public static void getUserScoreByLevel(int level, String userId) {
        note("getUserScoreByLevel", level, userId);
    }

    public static void getUserUnlockLevel(String userId) {
        note("getUserUnlockLevel", userId);
    }

    public static void upMyUnlockLevel(String userId) {
        note("upMyUnlockLevel", userId);
    }

    public static void shareLevel(int code, int level, int stars) {
        note("shareLevel", code, level, stars);
    }

    public static void shareAwards(int code) {
        note("shareAwards", code);
    }

    public static void appInvite() {
        note("appInvite");
    }

    public static native void nativeCallback(int code, String text);
}
