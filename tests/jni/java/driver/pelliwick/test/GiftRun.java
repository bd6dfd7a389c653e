package pelliwick.test;

import static pelliwick.test.Session.check;
import static pelliwick.test.Session.play;

import com.zentrolo.engine.NativeHost;
import org.Plugin.Facebook.FacebookPlugin;

/** A plugin that says, again and again, that a life went to a friend, when the game asked it to send none. */
public final class GiftRun {
    public static void main(String[] arguments) throws Exception {
        try (Session session = new Session(arguments)) {
            session.playBeforehand(2);
            int lives = session.status("lives", true);
            check(lives < Session.MOST_LIVES, "the level played beforehand has cost lives: " + lives);

            check(session.start(), "the game starts");
            play(3);
            for (int time = 0; time < 20; ++time) {
                for (int code : new int[] {101, 102, 103}) {
                    FacebookPlugin.nativeCallback(code, null);
                    FacebookPlugin.nativeCallback(code, "");
                    FacebookPlugin.nativeCallback(code, "7," + GameRun.NAME);
                }
                play(Session.FRAME);
            }
            long deletions = FacebookPlugin.calls.stream().filter(call -> call.startsWith("request(5000")).count();
            NativeHost.stop();
            // A life comes back each minute, and the minute may have turned.
            int after = session.status("lives", true);
            check(after == lives || after == lives + 1, "no life is paid: " + lives + " then " + after);
            check(deletions == 0, "no mail is deleted: " + deletions);
        }
    }
}
