"""The playtest program from outside: what it prints, what it keeps in the save, and how it ends.

The environment variable PLAYTEST names the program, and PELLIWICK_BAKED the baked resources.
"""

import csv
import json
import os
import pty
import random
import resource
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image

PROGRAM = os.environ["PLAYTEST"]
BAKED = Path(os.environ["PELLIWICK_BAKED"])
SCRIPTS = Path(__file__).resolve().parents[3] / "scripts"
PATIENCE = 60  # seconds; only a failure waits that long
TOUR_PATIENCE = 600  # for the tour and the whole campaign, which take longer under the sanitizers
LEVEL_FIELDS = ["level", "seed", "result", "score", "stars", "moves", "frames", "misses"]
MONKEY_FIELDS = ["seed", "frames", "screens", "misses"]
MONKEY_MINUTES = float(os.environ.get("PLAYTEST_MONKEY_MINUTES", "1"))


def playtest(*arguments: str, patience: float = PATIENCE) -> subprocess.CompletedProcess:
    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, timeout=patience)


class PlaytestTest(unittest.TestCase):
    def setUp(self) -> None:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def lines(self, result: subprocess.CompletedProcess, code: int = 0) -> list[dict]:
        self.assertEqual(result.returncode, code, result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def assert_levels(self, lines: list[dict]) -> None:
        for line in lines:
            self.assertEqual(list(line), LEVEL_FIELDS)
            self.assertIn(line["result"], {"won", "lost"})
            self.assertEqual(line["misses"], 0)
            self.assertGreater(line["frames"], 0)
            # Nearly every win earns a star, and only a win does.
            self.assertIn(line["stars"], range(0, 4) if line["result"] == "won" else [0])


class Campaign(PlaytestTest):
    def test_goes_on_from_the_save_which_status_reads_back(self) -> None:
        save = str(self.folder / "save")
        won = []
        for goal, unlocked in [(3, 4), (4, 5)]:
            lines = self.lines(playtest("--save", save, "campaign", "--to", str(goal)))
            self.assert_levels(lines)
            won += [line for line in lines if line["result"] == "won"]
            self.assertEqual([line["level"] for line in won], list(range(1, goal + 1)))

            [status] = self.lines(playtest("--save", save, "status"))
            self.assertEqual(list(status), ["unlocked", "gold", "lives", "stars"])
            self.assertEqual(status["unlocked"], unlocked)
            self.assertEqual(status["stars"], sum(line["stars"] for line in won))
            self.assertGreaterEqual(status["gold"], 0)
            self.assertIn(status["lives"], range(0, 101))

    def test_a_new_player_wins_the_whole_game_through_its_tutorials_and_stories(self) -> None:
        lines = self.lines(playtest("campaign", "--to", "75", patience=TOUR_PATIENCE))
        self.assert_levels(lines)
        won = [line["level"] for line in lines if line["result"] == "won"]
        self.assertEqual(won, list(range(1, 76)))

    def test_the_rating_prompt_that_stands_in_for_level_twenty_is_closed_on_the_way(self) -> None:
        lines = self.lines(playtest("campaign", "--to", "20"))
        self.assert_levels(lines)
        self.assertEqual([line["level"] for line in lines if line["result"] == "won"], list(range(1, 21)))

    def test_a_fresh_save_has_a_new_player(self) -> None:
        [status] = self.lines(playtest("status"))
        self.assertEqual(status, {"unlocked": 1, "gold": status["gold"], "lives": 100, "stars": 0})


class SameSeed(PlaytestTest):
    def test_prints_the_same_lines_byte_for_byte(self) -> None:
        levels = ["--seed", "7", "level", "1-3", "--runs", "3"]
        for arguments, again in [
            (levels, levels),
            (levels, ["--jobs", "1", *levels]),
            (["--seed", "5", "campaign", "--to", "3"],) * 2,
        ]:
            with self.subTest(arguments=arguments, again=again):
                first = playtest(*arguments)
                self.assert_levels(self.lines(first))
                self.assertEqual(first.stdout, playtest(*again).stdout)

    def test_levels_come_in_order_with_rising_seeds(self) -> None:
        lines = self.lines(playtest("--seed", "7", "level", "2-3", "--runs", "2", "--pet", "1002"))
        self.assertEqual([(line["level"], line["seed"]) for line in lines], [(2, 7), (2, 8), (3, 7), (3, 8)])


class Ends(PlaytestTest):
    def test_a_miss_is_counted_and_fails_the_run(self) -> None:
        table = json.loads((BAKED / "JSON/sound.json").read_text())
        table["soundUrl"] = [[name, "Sound/none.ogg" if name == "btnClick" else file] for name, file in table["soundUrl"]]
        (self.folder / "JSON").mkdir()
        (self.folder / "JSON/sound.json").write_text(json.dumps(table))

        result = playtest("--resources", str(self.folder), "level", "2")
        [line] = self.lines(result, code=1)
        self.assertEqual(line["result"], "won")
        self.assertGreater(line["misses"], 0)
        self.assertIn("Sound/none.ogg", result.stderr)

    def test_a_level_that_the_game_will_not_start_is_refused(self) -> None:
        (self.folder / "Level").mkdir()
        (self.folder / "Level/2.json").write_text("{}")
        [line] = self.lines(playtest("--resources", str(self.folder), "level", "2"))
        self.assertEqual((line["result"], line["moves"], line["misses"]), ("refused", 0, 0))

        lines = self.lines(playtest("--resources", str(self.folder), "campaign", "--to", "3"), code=1)
        self.assertEqual([(line["level"], line["result"]) for line in lines], [(1, "won"), (2, "refused")])

    def test_a_level_that_could_be_won_at_once_or_never_end_is_refused_and_a_dead_board_is_lost(self) -> None:
        def shipped(number: int = 14) -> dict:
            return json.loads((BAKED / f"Level/{number}.json").read_text())

        def objective(number: int = 14, **members) -> tuple[int, dict]:
            level = shipped(number)
            level["Objective"].update(members)
            return number, level

        def board(layer: str, code: str, first: str = "") -> tuple[int, dict]:
            """Every code of the layer replaced, the first playable cell's by `first` if it is given."""
            level = shipped()
            rows, tiles = level["board"][layer], level["board"]["tiles"]
            for row, codes in enumerate(rows):
                rows[row] = [code] * len(codes)
            if first:
                row, col = next((r, c) for r, cells in enumerate(tiles) for c, tile in enumerate(cells) if not tile.startswith("E"))
                rows[row][col] = first
            return 14, level

        def ranges(number: int, **members: list[int]) -> tuple[int, dict]:
            level = shipped(number)
            level["colorObjChance"].update({key: {"MIN": least, "MAX": most} for key, (least, most) in members.items()})
            return number, level

        def dealt(**weights: int) -> tuple[int, dict]:
            level = shipped()
            level["gemSpawnChance"].update(weights)
            return 14, level

        def sized(width: int, height: int) -> tuple[int, dict]:
            """Plain cells dealt at random, played for a score that leaves most of the moves for the bonus."""
            number, level = objective(targetType=1, target=500, levelCondition=40)
            level["board"] = {"visibleSize": {"width": width, "height": height},
                              "tiles": [["X#0#N#"] * width] * height, "pieces": [["@#@#0#@#"] * width] * height,
                              "subjoin": [["@#0#0#"] * width] * height}
            return number, level

        # What the log names, or how the level ends.
        limit = "Objective.levelCondition: expected 1 to 999"
        cases = {
            "no moves": (objective(levelTpye=1, levelCondition=0), limit),
            "seconds below nothing": (objective(levelTpye=2, levelCondition=-5), limit),
            "a hundred thousand moves": (objective(levelTpye=1, levelCondition=100000), limit),
            "a hundred thousand seconds": (objective(levelTpye=2, levelCondition=100000), limit),
            "the most moves an int holds": (objective(levelTpye=1, levelCondition=2147483647), limit),
            "one move more than the most": (objective(levelTpye=1, levelCondition=1000), limit),
            "the most moves": (objective(levelTpye=1, levelCondition=999), "won"),
            "the most seconds": (objective(levelTpye=2, levelCondition=999), "won"),
            "one move": (objective(levelTpye=1, levelCondition=1), "lost"),
            # The title only asks whether a new player's first level can be read; its dialog on the map says why not.
            "no moves on the first level": (objective(1, levelTpye=1, levelCondition=0), limit),
            "dandelions counting from every whole number": (ranges(27, K=[-2147483648, 2147483647]),
                                                            "colorObjChance.K.MIN: expected a count of 1 or more"),
            "dandelions counting to nothing": (ranges(27, K=[3, 0]), "colorObjChance.K.MAX: expected a count of 1 or more"),
            "dandelions counting from one": (ranges(27, K=[1, 1]), "ended"),
            "pine cones kept between all whole numbers": (ranges(13, H=[-2147483648, 2147483647]), "ended"),
            "no target that names a known piece": (objective(targetType=2, target={"nobody": 5, "A": 0}),
                                                   "Objective.target: names nothing to collect"),
            "pieces to collect that are not on the board": (objective(targetType=2, target={"Q": -1}),
                                                            "Objective.target: names nothing to collect"),
            "no target that names a known cell": (objective(targetType=3, target={"nobody": 5, "M": -3}),
                                                  "Objective.target: names nothing to collect"),
            "a score of nothing": (objective(targetType=1, target=0), "Objective.target: expected a score above 0"),
            "an unknown sort of target": (objective(targetType=7), "Objective.targetType: expected 1 to 4"),
            "an unknown limit": (objective(levelTpye=3), "Objective.levelTpye: expected 1 (moves) or 2 (seconds)"),
            "holes only": (board("tiles", "E#0#N#"), "board.tiles: every cell is a hole"),
            "crates only": (board("pieces", "G#@#0#@#"), "board.pieces: nothing on the board can be matched"),
            "a piece that no table knows": (board("pieces", "@#@#0#@#", first="Q9#@#0#@#"),
                                            'board.pieces: no kind of piece is called "Q9"'),
            # Only a lantern is a colour bomb, and it always is one; other letters that a kind cannot wear are left off.
            "random pieces dealt as colour bombs": (board("pieces", "@#@#0#C#"),
                                                    'board.pieces: only "CQ" can be a colour bomb, not "@#@#0#C#"'),
            "a berry dealt as a colour bomb": (board("pieces", "@#@#0#@#", first="A#@#0#C#"),
                                               'board.pieces: only "CQ" can be a colour bomb, not "A#@#0#C#"'),
            "a lantern that is no colour bomb": (board("pieces", "@#@#0#@#", first="CQ#@#0#@#"),
                                                 'board.pieces: "CQ" is always a colour bomb, not "CQ#@#0#@#"'),
            "a lantern that clears a row": (board("pieces", "@#@#0#@#", first="CQ#@#0#H#"),
                                            'board.pieces: "CQ" is always a colour bomb, not "CQ#@#0#H#"'),
            "lanterns dealt at random": (dealt(CQ=20), "gemSpawnChance.CQ: a colour bomb is never dealt"),
            "a lantern": (board("pieces", "@#@#0#@#", first="CQ#@#0#C#"), "ended"),
            "a snail that clears a column": (board("pieces", "@#@#0#@#", first="I#@#3#V#"), "ended"),
            "a crate with a colour bomb's letter": (board("pieces", "@#@#0#@#", first="G#@#0#C#"), "ended"),
            "every piece held under ice": (board("subjoin", "I#0#0#"), "lost"),
            "one berry among crates": (board("pieces", "G#@#0#@#", first="A#@#0#@#"), "lost"),
            # A board must fit the play area at its cell size, nine cells across its shorter side.
            "the largest board": (sized(9, 9), "won"),
            "a column too many": (sized(10, 9), "board.visibleSize.width: expected 1 to 9"),
            "a row too many": (sized(9, 10), "board.visibleSize.height: expected 1 to 9"),
            "one column reaching far below": (sized(1, 32), "board.visibleSize.height: expected 1 to 9"),
            "one row reaching far aside": (sized(32, 1), "board.visibleSize.width: expected 1 to 9"),
            "nine columns reaching far below": (sized(9, 32), "board.visibleSize.height: expected 1 to 9"),
            "twenty by twenty": (sized(20, 20), "board.visibleSize.width: expected 1 to 9"),
            "thirty-two by thirty-two": (sized(32, 32), "board.visibleSize.width: expected 1 to 9"),
        }
        (self.folder / "Level").mkdir()
        for name, ((number, level), outcome) in cases.items():
            with self.subTest(name):
                (self.folder / f"Level/{number}.json").write_text(json.dumps(level))
                result = playtest("--resources", str(self.folder), "level", str(number))
                (self.folder / f"Level/{number}.json").unlink()
                [line] = self.lines(result)
                if outcome == "ended":
                    self.assertIn(line["result"], {"won", "lost"})
                elif outcome in {"won", "lost"}:
                    self.assertEqual(line["result"], outcome)
                else:
                    self.assertEqual((line["result"], line["moves"], line["misses"]), ("refused", 0, 0))
                    self.assertEqual(result.stderr.splitlines(), [f"pelliwick: error: Level/{number}.json: {outcome}"])

    def test_a_mistake_on_the_command_line_is_a_usage_error(self) -> None:
        for arguments in [["level", "0"], ["level", "3-2"], ["level", "1-2-3"], ["level", "4,5"], ["level", "4-"], ["level", "2", "--pet", "7"], ["campaign", "--to", "0"], ["tour"], ["monkey", "--minutes", "0"], ["monkey", "--fps", "0"], ["monkey", "--from", str(self.folder / "none")], ["--save", str(self.folder), "monkey", "--from", str(self.folder)], []]:
            with self.subTest(arguments):
                result = playtest(*arguments)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, "")


class Monkey(PlaytestTest):
    @classmethod
    def setUpClass(cls) -> None:
        saves = tempfile.TemporaryDirectory()
        cls.addClassCleanup(saves.cleanup)
        cls.advanced = Path(saves.name) / "advanced"
        made = playtest("--save", str(cls.advanced), "campaign", "--to", "40", patience=TOUR_PATIENCE)
        assert made.returncode == 0, made.stderr

    def assert_runs(self, lines: list[dict], seeds: list[int], frames: float) -> None:
        self.assertEqual([line["seed"] for line in lines], seeds)
        for line in lines:
            self.assertEqual(list(line), MONKEY_FIELDS)
            self.assertEqual(line["misses"], 0)
            # Each trip to the background takes a few frames beyond the time asked for.
            self.assertGreaterEqual(line["frames"], frames)
            self.assertLess(line["frames"], frames * 1.1)
            # The title, the map, a level's dialog and the level at the least.
            self.assertGreaterEqual(line["screens"], 4)

    def test_plays_from_a_new_and_from_a_far_advanced_save_at_sixty_and_at_ten_frames_a_second(self) -> None:
        minutes = str(MONKEY_MINUTES)
        lines = self.lines(playtest("--seed", "11", "--jobs", "4", "monkey", "--minutes", minutes, "--runs", "2",
                                    patience=TOUR_PATIENCE))
        self.assert_runs(lines, [11, 12], MONKEY_MINUTES * 3600)

        [before] = self.lines(playtest("--save", str(self.advanced), "status"))
        lines = self.lines(playtest("--seed", "21", "--jobs", "4", "monkey", "--minutes", minutes, "--runs", "2",
                                    "--fps", "10", "--from", str(self.advanced), patience=TOUR_PATIENCE))
        self.assert_runs(lines, [21, 22], MONKEY_MINUTES * 600)
        # Each run plays on a copy, and the save it came from is as it was.
        self.assertEqual(self.lines(playtest("--save", str(self.advanced), "status")), [before])

    def test_fires_each_booster_and_picks_the_pet_in_its_levels(self) -> None:
        """Each booster plays a sound of its own as it fires, and so does the pet as it is picked: with those sounds
        gone, every one of them is a miss."""
        gone = ["booster_mallet", "booster_bottle", "booster_wand", "petskill_ready"]
        table = json.loads((BAKED / "JSON/sound.json").read_text())
        table["soundUrl"] = [[name, f"Sound/{name}-gone.ogg" if name in gone else file] for name, file in table["soundUrl"]]
        (self.folder / "JSON").mkdir()
        (self.folder / "JSON/sound.json").write_text(json.dumps(table))
        result = playtest("--seed", "11", "--jobs", "4", "--resources", str(self.folder), "monkey", "--minutes", "5",
                          "--runs", "4", "--from", str(self.advanced), patience=TOUR_PATIENCE)
        lines = self.lines(result, code=1)
        self.assertEqual([line["seed"] for line in lines], [11, 12, 13, 14])
        for name in gone:
            self.assertIn(f"Sound/{name}-gone.ogg", result.stderr)

    def test_the_same_seed_does_the_same_on_one_job_or_on_several(self) -> None:
        first = playtest("--seed", "5", "--jobs", "2", "monkey", "--minutes", "1", "--runs", "2")
        self.assert_runs(self.lines(first), [5, 6], 3600)
        again = playtest("--seed", "5", "--jobs", "1", "monkey", "--minutes", "1", "--runs", "2")
        self.assertEqual(first.stdout, again.stdout)

    def test_a_miss_fails_the_run(self) -> None:
        table = json.loads((BAKED / "JSON/sound.json").read_text())
        table["soundUrl"] = [[name, "Sound/none.ogg" if name == "btnClick" else file] for name, file in table["soundUrl"]]
        (self.folder / "JSON").mkdir()
        (self.folder / "JSON/sound.json").write_text(json.dumps(table))
        result = playtest("--resources", str(self.folder), "monkey", "--minutes", "1")
        [line] = self.lines(result, code=1)
        self.assertGreater(line["misses"], 0)
        self.assertIn("Sound/none.ogg", result.stderr)


class Film(PlaytestTest):
    def test_films_the_span_asked_for_without_changing_the_play_and_joins_it_into_a_gif(self) -> None:
        film = self.folder / "film"
        [filmed] = self.lines(playtest("level", "1", "--film", str(film), "--film-from", "1", "--film-for", "1.5"))
        [plain] = self.lines(playtest("level", "1"))
        self.assertEqual(filmed, plain)

        frames = sorted((film / "level-1-seed-1").iterdir())
        self.assertEqual([frame.name for frame in frames], [f"{number:05}.png" for number in range(30)])
        with Image.open(frames[0]) as first:
            self.assertEqual(first.size, (720, 1280))

        gif = self.folder / "play.gif"
        joined = subprocess.run([SCRIPTS / "film", film / "level-1-seed-1", gif, "--to", "1"], capture_output=True,
                                text=True, timeout=PATIENCE)
        self.assertEqual(joined.returncode, 0, joined.stderr)
        with Image.open(gif) as animation:
            self.assertEqual((animation.size, animation.n_frames), ((360, 640), 20))


class Tour(PlaytestTest):
    def test_pictures_every_screen_once_with_no_miss(self) -> None:
        lines = self.lines(playtest("tour", "--out", str(self.folder), patience=TOUR_PATIENCE))
        screens = [line["screen"] for line in lines]
        self.assertEqual(len(screens), len(set(screens)))
        for line in lines:
            with self.subTest(line["screen"]):
                self.assertEqual(line["misses"], 0)
                self.assertTrue(Path(line["file"]).read_bytes().startswith(b"\x89PNG"))
                self.assertGreater(line["drawCalls"], 0)


class Kills(PlaytestTest):
    """A campaign killed at random moments, as a phone kills an app: each time the save opens, undamaged, and
    holds every result that was printed. PLAYTEST_KILLS sets how many kills, PLAYTEST_KILL_SEED
    their moments, and PLAYTEST_KILL_LIFE the longest time to a kill in seconds."""

    LONGEST_LIFE = float(os.environ.get("PLAYTEST_KILL_LIFE", "0.8"))  # seconds from the start to the kill

    def test_the_save_opens_after_every_kill_and_keeps_what_was_reported(self) -> None:
        kills = int(os.environ.get("PLAYTEST_KILLS", "12"))
        seed = int(os.environ.get("PLAYTEST_KILL_SEED", "1"))
        chance = random.Random(seed)
        save = self.folder / "save"
        won: dict[int, int] = {}  # the stars of each level that a printed line says was won
        for kill in range(kills):
            moment = chance.uniform(0, self.LONGEST_LIFE)
            with self.subTest(kill=kill, seed=seed, moment=moment):
                lines = self.killed_campaign(save, kill + 1, moment)
                self.assert_levels(lines)
                won |= {line["level"]: line["stars"] for line in lines if line["result"] == "won"}
                self.assert_kept(save, won)

        # And the campaign goes on from there as if nothing had happened. (A win may have been saved and not
        # printed before its kill; the campaign goes on after it.)
        goal = min(max(won, default=0) + 2, self.last_level())
        lines = self.lines(playtest("--save", str(save), "campaign", "--to", str(goal), patience=TOUR_PATIENCE))
        self.assert_levels(lines)
        won |= {line["level"]: line["stars"] for line in lines if line["result"] == "won"}
        self.assertEqual(max(won), goal)
        self.assert_kept(save, won)

    @staticmethod
    def last_level() -> int:
        rows = csv.reader((BAKED / "CSV/config.csv").read_text().splitlines())
        return next(int(row[1]) for row in rows if row[0] == "max_level")

    @staticmethod
    def killed_campaign(save: Path, seed: int, moment: float) -> list[dict]:
        arguments = [PROGRAM, "--save", str(save), "--seed", str(seed), "campaign"]
        with subprocess.Popen(arguments, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as child:
            try:
                out, _ = child.communicate(timeout=moment)
            except subprocess.TimeoutExpired:
                child.send_signal(signal.SIGKILL)
                out, _ = child.communicate()
        # A line cut short by the kill was never reported.
        return [json.loads(line) for line in out.splitlines(keepends=True) if line.endswith("\n")]

    def assert_kept(self, save: Path, won: dict[int, int]) -> None:
        status = playtest("--save", str(save), "status")
        [kept] = self.lines(status)
        self.assertNotIn("damaged", status.stderr)
        self.assertEqual([file.name for file in save.iterdir() if "damaged" in file.name], [])
        self.assertGreaterEqual(kept["unlocked"], min(max(won, default=0) + 1, self.last_level()))
        self.assertGreaterEqual(kept["stars"], sum(won.values()))
        self.assertGreaterEqual(kept["gold"], 0)
        self.assertGreaterEqual(kept["lives"], 0)  # a win with stars may add lives beyond the most that come back


class FullDisk(PlaytestTest):
    """Files that may grow no further stand in for a full disk."""

    ROOM = 48_000  # bytes a file may reach: room to open the save, not to play on for long

    def test_is_logged_and_harms_nothing_that_was_saved(self) -> None:
        save = self.folder / "save"
        self.lines(playtest("--save", str(save), "campaign", "--to", "3"))
        [before] = self.lines(playtest("--save", str(save), "status"))

        def fill_the_disk() -> None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)  # a write that does not fit fails instead
            resource.setrlimit(resource.RLIMIT_FSIZE, (self.ROOM, resource.RLIM_INFINITY))

        full = subprocess.run([PROGRAM, "--save", str(save), "campaign", "--to", "12"], capture_output=True,
                              text=True, timeout=TOUR_PATIENCE, preexec_fn=fill_the_disk)
        self.assertEqual(full.returncode, 0, full.stderr)
        self.assertEqual(full.stderr.count("cannot save"), 1, full.stderr)
        self.assert_levels([json.loads(line) for line in full.stdout.splitlines()])

        status = playtest("--save", str(save), "status")
        [after] = self.lines(status)
        self.assertNotIn("damaged", status.stderr)
        self.assertGreaterEqual(after["unlocked"], before["unlocked"])
        self.assertGreaterEqual(after["stars"], before["stars"])


class Progress(PlaytestTest):
    def run_on_a_terminal(self, *arguments: str) -> tuple[str, str]:
        leader, follower = pty.openpty()
        with subprocess.Popen([PROGRAM, *arguments], stdout=subprocess.PIPE, stderr=follower, text=True) as child:
            os.close(follower)
            shown = b""
            while chunk := self.read(leader):
                shown += chunk
            out = child.stdout.read()
        os.close(leader)
        return out, shown.decode()

    @staticmethod
    def read(leader: int) -> bytes:
        try:
            return os.read(leader, 4096)
        except OSError:  # the child has closed the terminal
            return b""

    def test_shows_on_a_terminal_and_nowhere_else(self) -> None:
        for arguments in [["level", "1-2", "--runs", "2"], ["campaign", "--to", "2"]]:
            with self.subTest(arguments):
                out, shown = self.run_on_a_terminal(*arguments)
                self.assertIn(" of ", shown)
                self.assertEqual(len(out.splitlines()), 4 if arguments[0] == "level" else 2)
                self.assertEqual(playtest(*arguments).stderr, "")


if __name__ == "__main__":
    unittest.main()
