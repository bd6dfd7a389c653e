"""The desktop program from outside: its command line, and its window on a virtual X server with a real mouse.

The environment variable PELLIWICK names the program, PELLIWICK_BUILD its build folder, and CMAKE the cmake that
installs it from there.
"""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

PROGRAM = os.environ["PELLIWICK"]
# In design points from the top left: the title's Play button, two pieces of the first level whose swap makes a
# line of berries, and the counter of moves left.
PLAY_BUTTON = (250, 1095)
SWAP = ((360, 639), (360, 714))
MOVES_LEFT = (55, 95, 130, 160)
PATIENCE = 30  # seconds; only a failure waits that long


def environment(**more: str) -> dict[str, str]:
    dropped = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}
    kept = {name: value for name, value in os.environ.items() if name not in dropped}
    # The display's libraries keep memory to the end, and the engine's own leaks are looked for elsewhere.
    return kept | {"SDL_AUDIODRIVER": "dummy", "ASAN_OPTIONS": "detect_leaks=0"} | more


class ProgramTest(unittest.TestCase):
    def setUp(self) -> None:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def run_program(self, *options: str, **variables: str) -> subprocess.CompletedProcess:
        env = environment(XDG_DATA_HOME=str(self.folder), **variables)
        return subprocess.run([PROGRAM, *options], env=env, capture_output=True, text=True, timeout=PATIENCE)

    def assert_stops_with_one_line(self, result: subprocess.CompletedProcess, words: str) -> None:
        self.assertGreater(result.returncode, 0)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(words, result.stderr)


class CommandLine(ProgramTest):
    def test_help_and_version_need_no_display(self) -> None:
        for option, words in [("--help", "--window WxH"), ("--version", "Pelliwick ")]:
            result = self.run_program(option)
            self.assertEqual(result.returncode, 0)
            self.assertIn(words, result.stdout)

    def test_a_bad_option_is_one_clear_line(self) -> None:
        for options in [["--fly"], ["--window", "720"], ["--window", "0x5"], ["--seed", "x"], ["--resources", "/none"]]:
            with self.subTest(options):
                self.assert_stops_with_one_line(self.run_program(*options), options[0])

    def test_no_display_is_one_clear_line(self) -> None:
        self.assert_stops_with_one_line(self.run_program(), "no display")

    def test_a_save_folder_that_cannot_be_made_is_one_clear_line(self) -> None:
        result = self.run_program("--save", "/proc/pelliwick", SDL_VIDEODRIVER="offscreen")
        self.assert_stops_with_one_line(result, "/proc/pelliwick")


class WindowTest(ProgramTest):
    def program(self) -> str:
        return PROGRAM

    def setUp(self) -> None:
        super().setUp()
        server = self.start(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1200x1000x24", "-noreset"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        self.display = ":" + server.stdout.readline().decode().strip()
        self.log = self.folder / "log"
        self.game = self.start(
            [self.program(), "--verbose"],
            env=environment(DISPLAY=self.display, XDG_DATA_HOME=str(self.folder)),
            stderr=self.enterContext(self.log.open("w")),
        )
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Pelliwick$")

    def start(self, command: list[str], **options) -> subprocess.Popen:
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words: object) -> str:
        command = ["xdotool", *map(str, words)]
        return subprocess.check_output(command, env=environment(DISPLAY=self.display), text=True, timeout=PATIENCE).strip()

    def wait_until(self, condition) -> None:
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, self.log.read_text())
            time.sleep(0.1)

    def wait_for_play_button_at_half_size(self) -> tuple[int, int]:
        # Half the design size, with a bar of 320 pixels on either side.
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", "--sync", self.window, 1000, 640)
        x, y = 320 + PLAY_BUTTON[0] // 2, PLAY_BUTTON[1] // 2

        def shows_green_button_between_bars() -> bool:
            screen = ImageGrab.grab(xdisplay=self.display)
            red, green, blue = screen.getpixel((x, y))
            return green > max(red, blue) + 40 and screen.getpixel((5, 5)) == screen.getpixel((315, 635))

        self.wait_until(shows_green_button_between_bars)
        return x, y

    def close_with_escape(self) -> None:
        self.xdotool("windowfocus", "--sync", self.window, "key", "Escape")
        self.assertEqual(self.game.wait(PATIENCE), 0)
        self.assertNotRegex(self.log.read_text(), "warning|error")


class Window(WindowTest):
    def test_keeps_its_shape_and_closes_with_escape_on_the_title(self) -> None:
        self.assertIn("513x912", self.xdotool("getwindowgeometry", self.window))
        self.wait_for_play_button_at_half_size()

        self.assert_stops_with_one_line(self.run_program(DISPLAY=self.display), "already")

        self.close_with_escape()
        self.assertTrue((self.folder / "pelliwick/save.db").exists())

    def test_follows_the_mouse_into_the_first_level_and_counts_a_swap(self) -> None:
        x, y = self.wait_for_play_button_at_half_size()
        self.xdotool("mousemove", x, y, "click", 1)
        # A new player goes straight into the first level.
        self.wait_until(lambda: "startLevel(1)" in self.log.read_text())

        moves_left = tuple(320 + side // 2 if index % 2 == 0 else side // 2 for index, side in enumerate(MOVES_LEFT))
        before = ImageGrab.grab(xdisplay=self.display).crop(moves_left).tobytes()
        (x1, y1), (x2, y2) = ((320 + px // 2, py // 2) for px, py in SWAP)

        # The board takes no swap while the goal is shown, so drag until the counter changes.
        def counted_a_swap() -> bool:
            self.xdotool("mousemove", x1, y1, "mousedown", 1, "mousemove", x1, (y1 + y2) // 2, "mousemove", x2, y2)
            self.xdotool("mouseup", 1)
            time.sleep(1)
            return ImageGrab.grab(xdisplay=self.display).crop(moves_left).tobytes() != before

        self.wait_until(counted_a_swap)
        self.assertNotRegex(self.log.read_text(), "warning|error")


class InstalledCopy(WindowTest):
    def program(self) -> str:
        installed, moved = self.folder / "installed", self.folder / "moved"
        command = [os.environ["CMAKE"], "--install", os.environ["PELLIWICK_BUILD"], "--prefix", str(installed)]
        subprocess.run(command, check=True, capture_output=True, timeout=PATIENCE)
        installed.rename(moved)
        return str(moved / "bin/pelliwick")

    def test_runs_from_wherever_it_was_moved_to(self) -> None:
        self.wait_for_play_button_at_half_size()
        self.close_with_escape()
