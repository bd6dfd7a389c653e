package pelliwick.test;

import static pelliwick.test.Session.check;
import static pelliwick.test.Session.count;
import static pelliwick.test.Session.play;
import static pelliwick.test.Session.tap;

import com.common.utils.UmengEvent;
import com.zentrolo.OpMain;
import com.zentrolo.engine.NativeHost;
import org.Plugin.Facebook.FacebookPlugin;

/** A new player's first minute with the whole Java side, from the title into level 1 and out through exit. */
public final class GameRun {
    // Beyond ASCII, and beyond the 65536 characters that one Java char holds: a hedgehog and a lantern.
    static final String NAME = "Zo\u00eb \u00c6r\u00f8 \u65e5\u672c \uD83E\uDD94\uD83C\uDFEE";

    public static void main(String[] arguments) throws Exception {
        try (Session session = new Session(arguments)) {
            OpMain.failing.add("showLaunchAd");
            check(session.start(), "the game starts");
            check(!session.start(), "and only once");

            play(3);
            check(count(OpMain.calls, "showLaunchAd()") == 8, "each loading step asks for the launch ad, "
                    + "also after the first has thrown: " + OpMain.calls);
            NativeHost.key(NativeHost.BACK_KEY);
            play(0.1f);
            check(OpMain.calls.contains("callOnBackPressed()"), "the title hands the back key on");

            tap(Session.PLAY_X, Session.PLAY_Y);
            play(3);
            check(UmengEvent.events.contains("level_into level_id 1"), "Play takes a new player into level 1: "
                    + UmengEvent.events);
            NativeHost.pause();
            play(1);
            NativeHost.resume();
            play(0.1f);

            OpMain activity = new OpMain();
            activity.signSucc();
            activity.paySucc(Session.SMALLEST_PACK);
            activity.coinsReward();
            play(1);

            answerAsTheSocialPlugin();

            activity.exitApp();
            check(!NativeHost.frame(Session.FRAME), "exitApp ends the game");
            NativeHost.stop();
            check(session.status("gold", true) == session.status("gold", false) + Session.SMALLEST_PACK_GOLD
                    + Session.VIDEO_GOLD, "the purchase and the video are paid for");
        }
    }

    static void answerAsTheSocialPlugin() {
        // Any answer makes the game look at the sign-in, and a signed-in player's data is asked for once.
        FacebookPlugin.nativeCallback(6667, null);
        FacebookPlugin.nativeCallback(7, null);
        check(FacebookPlugin.calls.contains("request(7, \"/me\", \"\")")
                && FacebookPlugin.calls.contains("request(8, \"/me/friends\", \"user_friends\")"),
                "the game asks for the player and the friends: " + FacebookPlugin.calls);

        // A request that is not about lives is deleted by its id, which makes the round trip.
        FacebookPlugin.calls.clear();
        FacebookPlugin.nativeCallback(10, "{\"data\":[{\"id\":\"" + NAME + "\",\"message\":\"hello\"}]}");
        check(FacebookPlugin.calls.equals(java.util.List.of("request(5000, \"" + NAME + "\", \"\")")),
                "the id comes back as it went: " + FacebookPlugin.calls);

        // What the plugin says from inside a call that the game makes to it is heard before the next frame.
        FacebookPlugin.calls.clear();
        FacebookPlugin.answerWhileDeleting = "{\"data\":[{\"id\":\"inside\"}]}";
        FacebookPlugin.nativeCallback(10, "{\"data\":[{\"id\":\"outside\"}]}");
        check(!FacebookPlugin.answeredInsideWasHeardAtOnce, "an answer from inside a call waits: "
                + FacebookPlugin.calls);
        play(Session.FRAME);
        check(FacebookPlugin.calls.equals(java.util.List.of("request(5000, \"outside\", \"\")",
                "request(5000, \"inside\", \"\")")), "and is heard then: " + FacebookPlugin.calls);

        // Each of these calls into Java within this one call from it, so a lost reference would pile up.
        final int requests = 10000;
        StringBuilder answer = new StringBuilder("{\"data\":[");
        for (int i = 0; i < requests; ++i) {
            answer.append(i > 0 ? "," : "").append("{\"id\":\"").append(NAME).append(i).append("\"}");
        }
        FacebookPlugin.calls.clear();
        FacebookPlugin.nativeCallback(10, answer.append("]}").toString());
        check(FacebookPlugin.calls.size() == requests
                && FacebookPlugin.calls.get(requests - 1).equals("request(5000, \"" + NAME + (requests - 1) + "\", \"\")"),
                "every request is deleted: " + FacebookPlugin.calls.size());
    }
}
