package pelliwick.test;

import com.zentrolo.engine.NativeHost;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;

/** The game on a save of its own, driven frame by frame from this thread, as a phone's GL thread would. */
final class Session implements AutoCloseable {
    static final float FRAME = 1.0f / 60;
    // A phone's screen, so that touches are scaled from pixels to the design's points.
    static final int WIDTH = 1080;
    static final int HEIGHT = 1920;
    // Where the title shows Play on that screen, in pixels from the top left.
    static final float PLAY_X = 540;
    static final float PLAY_Y = 1653;
    // Pack 1 of the store, and a watched video.
    static final String SMALLEST_PACK = "com.larvisto.free.1";
    static final int SMALLEST_PACK_GOLD = 25;
    static final int VIDEO_GOLD = 5;
    static final int MOST_LIVES = 100;

    final Path save;
    private final String resources;
    private final String playtest;

    Session(String[] arguments) throws IOException {
        check(arguments.length == 2, "wants the baked resources and the playtest program");
        resources = arguments[0];
        playtest = arguments[1];
        save = Files.createTempDirectory("pelliwick-jvm-");
    }

    static void check(boolean condition, String what) {
        if (!condition) throw new AssertionError(what);
    }

    boolean start() {
        return NativeHost.start(resources, save.toString(), WIDTH, HEIGHT);
    }

    static void play(float seconds) {
        for (int frame = 0; frame < Math.round(seconds / FRAME); ++frame) {
            check(NativeHost.frame(FRAME), "the game ended by itself");
        }
    }

    static void tap(float x, float y) {
        NativeHost.touch(NativeHost.DOWN, x, y);
        play(FRAME);
        NativeHost.touch(NativeHost.UP, x, y);
        play(FRAME);
    }

    static long count(List<String> calls, String call) {
        return calls.stream().filter(call::equals).count();
    }

    /** Plays a level into this save first, as the play-tester does, so that the player has lives to gain. */
    void playBeforehand(int level) throws IOException, InterruptedException {
        Process play = new ProcessBuilder(playtest, "--save", save.toString(), "level", String.valueOf(level))
                .redirectOutput(ProcessBuilder.Redirect.DISCARD).redirectError(ProcessBuilder.Redirect.INHERIT).start();
        check(play.waitFor() == 0, "playtest level failed");
    }

    /** A number of the save's status ("gold", "lives"), as the play-tester reads it; with no save, a new player's. */
    int status(String field, boolean ofThisSave) throws IOException, InterruptedException {
        List<String> command = new ArrayList<>(List.of(playtest, "status"));
        if (ofThisSave) command.addAll(List.of("--save", save.toString()));
        Process status = new ProcessBuilder(command).redirectError(ProcessBuilder.Redirect.INHERIT).start();
        String line = new String(status.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
        check(status.waitFor() == 0, "playtest status failed");
        Matcher value = Pattern.compile("\"" + field + "\":(-?\\d+)").matcher(line);
        check(value.find(), "playtest status said " + line);
        return Integer.parseInt(value.group(1));
    }

    @Override
    public void close() throws IOException {
        try (Stream<Path> files = Files.walk(save)) {
            for (Path file : files.sorted(Comparator.reverseOrder()).toList()) Files.delete(file);
        }
    }
}
