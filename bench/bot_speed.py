#!/usr/bin/python3
"""How many times faster than real time the bot plays, undrawn, on one core.

Runs `playtest level 1 --runs 20 --jobs 1` (or the arguments given after the program) and sets the game
time, the frames that it prints at 60 a second, against the wall time of the whole run, start-up included.
"""

import json
import os
import subprocess
import sys
import time
from pathlib import Path

FRAME_RATE = 60
DEFAULT_PROGRAM = Path(__file__).resolve().parent.parent / "build/release/bin/playtest"


def main() -> int:
    program = sys.argv[1] if len(sys.argv) > 1 else str(DEFAULT_PROGRAM)
    arguments = sys.argv[2:] or ["level", "1", "--runs", "20", "--jobs", "1"]
    # One core, so that the figure does not depend on how many the machine has.
    pin = ["taskset", "-c", str(min(os.sched_getaffinity(0)))]
    start = time.monotonic()
    result = subprocess.run(pin + [program, *arguments], capture_output=True, text=True)
    wall = time.monotonic() - start
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        return result.returncode

    runs = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
    frames = sum(run["frames"] for run in runs)
    game = frames / FRAME_RATE
    print(f"{len(runs)} runs, {frames} frames: {game:.1f} game seconds in {wall:.2f} wall seconds, "
          f"{game / wall:.0f} times real time")
    return 0


if __name__ == "__main__":
    sys.exit(main())
