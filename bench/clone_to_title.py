#!/usr/bin/python3
"""How long a new checkout takes from `git clone` until `scripts/play` shows the title.

Clones the branch that is checked out here (or the one named) into a new temporary folder, and runs its
scripts/play on a virtual X server without ccache's help, at the -j that the build picks by itself. The packages
must be installed already. Grabs the screen until the window holds a picture, as bench/title_time.py does.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageGrab

ROOT = Path(__file__).resolve().parent.parent
PATIENCE = 900  # seconds
COLOURS_OF_A_PICTURE = 50


def shows_a_picture(display: str) -> bool:
    try:
        screen = ImageGrab.grab(xdisplay=display).reduce(4)
    except OSError:
        return False
    return len(screen.getcolors(maxcolors=COLOURS_OF_A_PICTURE) or []) == 0


def main() -> int:
    branch = sys.argv[1] if len(sys.argv) > 1 else subprocess.run(
        ["git", "-C", str(ROOT), "branch", "--show-current"], capture_output=True, text=True,
        check=True).stdout.strip()
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1200x1000x24", "-noreset"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    folder = Path(tempfile.mkdtemp(prefix="pelliwick-clone-"))
    loads = [os.getloadavg()[0]]
    try:
        display = ":" + server.stdout.readline().decode().strip()
        env = dict(os.environ, DISPLAY=display, CCACHE_DISABLE="1", SDL_AUDIODRIVER="dummy",
                   XDG_DATA_HOME=str(folder / "save"))
        env.pop("SDL_VIDEODRIVER", None)
        env.pop("WAYLAND_DISPLAY", None)
        start = time.monotonic()
        subprocess.run(["git", "clone", "--quiet", "--branch", branch, str(ROOT), str(folder / "pelliwick")],
                       check=True)
        with open(folder / "play.log", "w") as log:
            game = subprocess.Popen([str(folder / "pelliwick/scripts/play")], env=env, stdout=log,
                                    stderr=subprocess.STDOUT)
            try:
                while not shows_a_picture(display):
                    loads.append(os.getloadavg()[0])
                    if time.monotonic() - start > PATIENCE or game.poll() is not None:
                        sys.stderr.write((folder / "play.log").read_text()[-4000:])
                        raise RuntimeError("the title never showed")
                    time.sleep(0.5)
                seconds = time.monotonic() - start
            finally:
                game.terminate()
                game.wait()
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"from git clone of {branch} to the title: {seconds:.0f} s ({seconds / 60:.1f} minutes), without "
          f"ccache, on {os.cpu_count()} cores; load average {min(loads):.0f} to {max(loads):.0f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
