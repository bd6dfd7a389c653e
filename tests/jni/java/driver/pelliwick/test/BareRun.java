package pelliwick.test;

import static pelliwick.test.Session.check;
import static pelliwick.test.Session.play;
import static pelliwick.test.Session.tap;

import com.zentrolo.OpMain;
import com.zentrolo.engine.NativeHost;
import org.Plugin.Facebook.FacebookPlugin;

/**
 * The same minute with a Java side that lacks every method that the game calls, and the analytics class
 * altogether: the game goes on, and Java is left with no exception pending.
 */
public final class BareRun {
    public static void main(String[] arguments) throws Exception {
        try (Session session = new Session(arguments)) {
            check(session.start(), "the game starts");
            play(3);
            NativeHost.key(NativeHost.BACK_KEY);
            tap(Session.PLAY_X, Session.PLAY_Y);
            play(3);

            OpMain activity = new OpMain();
            activity.paySucc(Session.SMALLEST_PACK);
            activity.paySucc(null);
            activity.coinsReward();
            FacebookPlugin.nativeCallback(10, "{\"data\":[{\"id\":\"1\"},{\"id\":\"2\"}]}");
            FacebookPlugin.nativeCallback(10, null);
            play(1);

            activity.exitApp();
            check(!NativeHost.frame(Session.FRAME), "exitApp ends the game");
            NativeHost.stop();
            check(session.status("gold", true) == session.status("gold", false) + Session.SMALLEST_PACK_GOLD
                    + Session.VIDEO_GOLD,
                    "the purchase and the video are paid for");
        }
    }
}
