#!/usr/bin/python3
"""How long the desktop program takes from its start to the first frame that shows the title.

Starts a virtual X server, starts the program on it, and grabs the screen until it shows the title's picture:
before the window has drawn, the screen holds only a colour or two. Prints each try and the median. The
program is build/release/bin/pelliwick unless another is given.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageGrab

DEFAULT_PROGRAM = Path(__file__).resolve().parent.parent / "build/release/bin/pelliwick"
TRIES = 5
PATIENCE = 20  # seconds
# The title's picture has hundreds; an empty or cleared window has one or two.
COLOURS_OF_A_PICTURE = 50


def shows_a_picture(display: str) -> bool:
    screen = ImageGrab.grab(xdisplay=display).reduce(4)
    return len(screen.getcolors(maxcolors=COLOURS_OF_A_PICTURE) or []) == 0


def time_to_title(program: str, display: str) -> float:
    with tempfile.TemporaryDirectory() as save:
        env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=save, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        env.pop("WAYLAND_DISPLAY", None)
        start = time.monotonic()
        game = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
        try:
            while not shows_a_picture(display):
                if time.monotonic() - start > PATIENCE or game.poll() is not None:
                    raise RuntimeError("the title never showed")
            return time.monotonic() - start
        finally:
            game.terminate()
            game.wait()


def main() -> int:
    program = sys.argv[1] if len(sys.argv) > 1 else str(DEFAULT_PROGRAM)
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1200x1000x24", "-noreset"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        display = ":" + server.stdout.readline().decode().strip()
        times = [time_to_title(program, display) for _ in range(TRIES)]
    finally:
        server.terminate()
        server.wait()
    print(" ".join(f"{seconds:.2f}" for seconds in times) + f" s; median {statistics.median(times):.2f} s "
          "from the start to the first frame of the title")
    return 0


if __name__ == "__main__":
    sys.exit(main())
