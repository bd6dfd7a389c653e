#!/usr/bin/python3
"""How much more memory the game takes in its window than an empty window of the same size.

On a virtual X server, with Mesa drawing in software: first the empty window (build/release/bin/empty_window,
SDL and an OpenGL ES 2 context alone) for a few seconds, then the desktop program, which is left on its title
until it has shown it, and then is tapped into the first level and left to play its opening. For each the
largest resident size (VmHWM) is read, and the difference is what the game itself holds.
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageGrab

BUILD = Path(__file__).resolve().parent.parent / "build/release/bin"
WIDTH, HEIGHT = 720, 1280
SETTLE = 5  # seconds
PATIENCE = 30  # seconds
# On the title, in the window's pixels at 720x1280: the play button.
PLAY_BUTTON = (360, 1090)
COLOURS_OF_A_PICTURE = 50


def peak_resident_mb(pid: int) -> float:
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    raise RuntimeError("no VmHWM")


def shows_a_picture(display: str) -> bool:
    screen = ImageGrab.grab(xdisplay=display).reduce(4)
    return len(screen.getcolors(maxcolors=COLOURS_OF_A_PICTURE) or []) == 0


def measure(command: list[str], display: str, then=None, has_picture: bool = True) -> float:
    with tempfile.TemporaryDirectory() as save:
        env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=save, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        env.pop("WAYLAND_DISPLAY", None)
        program = subprocess.Popen(command, env=env, stderr=subprocess.DEVNULL)
        try:
            start = time.monotonic()
            # The empty window shows one colour, which is all it ever shows.
            while has_picture and not shows_a_picture(display):
                if time.monotonic() - start > PATIENCE or program.poll() is not None:
                    raise RuntimeError(f"{command[0]} showed nothing")
                time.sleep(0.1)
            time.sleep(SETTLE)
            if then:
                then(display)
            return peak_resident_mb(program.pid)
        finally:
            program.terminate()
            program.wait()


def tap_play_and_wait(display: str) -> None:
    env = dict(os.environ, DISPLAY=display)
    window = subprocess.run(["xdotool", "search", "--name", "^Pelliwick$"], env=env, capture_output=True,
                            text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "mousemove", "--window", window, *map(str, PLAY_BUTTON), "click", "1"], env=env,
                   check=True)
    time.sleep(3 * SETTLE)


def main() -> int:
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH + 100}x{HEIGHT + 100}x24",
                               "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    load = os.getloadavg()[0]
    try:
        display = ":" + server.stdout.readline().decode().strip()
        empty = measure([str(BUILD / "empty_window"), f"{WIDTH}x{HEIGHT}"], display, has_picture=False)
        title = measure([str(BUILD / "pelliwick"), "--window", f"{WIDTH}x{HEIGHT}", "--offline"], display)
        playing = measure([str(BUILD / "pelliwick"), "--window", f"{WIDTH}x{HEIGHT}", "--offline"], display,
                          tap_play_and_wait)
    finally:
        server.terminate()
        server.wait()
    load = max(load, os.getloadavg()[0])
    print(f"largest resident size at {WIDTH}x{HEIGHT}: empty window {empty:.1f} MB; the game on its title "
          f"{title:.1f} MB ({title - empty:+.1f} MB), in the first level {playing:.1f} MB "
          f"({playing - empty:+.1f} MB); load average up to {load:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
