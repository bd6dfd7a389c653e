#!/usr/bin/python3
"""The whole campaign, undrawn, on one core: how much faster than real time it runs, the largest resident size,
and what each frame's tick cost.

Runs `playtest campaign --to 75` pinned to one core (or the arguments given after the program) twice: once as
it is, for the speed and the resident size, and once with --frame-times, for each tick's processor time, which
leaves out what other work on a busy machine takes from it. Game time is the frames at 60 a second; wall time
is the whole command, start-up included. Frames are told apart as playtest tells them: play on the board, the
other screens, a scene change (the frame that replaces the scene and the one that built the new scene) and the
title's loading.
"""

import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

FRAME_RATE = 60
DEFAULT_PROGRAM = Path(__file__).resolve().parent.parent / "build/release/bin/playtest"
PERCENTILES = (50, 90, 99, 99.9)
# In milliseconds: a frame of play has this much for the game's work, and a scene change a whole frame.
MARKS = {"play": 2, "screen": 2, "change": 16, "loading": 16}


def percentile(ordered: list[float], share: float) -> float:
    return ordered[min(len(ordered) - 1, int(len(ordered) * share / 100))]


def run(command: list[str]) -> tuple[list[dict], float, float]:
    """The plays that it prints, its wall seconds and its largest resident size in MB."""
    with tempfile.TemporaryFile("w+") as out:
        start = time.monotonic()
        game = subprocess.Popen(command, stdout=out, stderr=subprocess.PIPE, text=True,
                                env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        problems = game.stderr.read()
        _, status, usage = os.wait4(game.pid, 0)
        wall = time.monotonic() - start
        if os.waitstatus_to_exitcode(status) != 0:
            raise RuntimeError(problems)
        out.seek(0)
        return [json.loads(line) for line in out if line.startswith("{")], wall, usage.ru_maxrss / 1024


def main() -> int:
    program = sys.argv[1] if len(sys.argv) > 1 else str(DEFAULT_PROGRAM)
    arguments = sys.argv[2:] or ["campaign", "--to", "75"]
    # One core, so that the figure does not depend on how many the machine has.
    command = ["taskset", "-c", str(min(os.sched_getaffinity(0))), program, *arguments]
    load = os.getloadavg()[0]
    plays, wall, resident = run(command)
    with tempfile.TemporaryDirectory() as folder:
        log = Path(folder) / "frames.txt"
        run(command + ["--frame-times", str(log)])
        load = max(load, os.getloadavg()[0])
        frames: dict[str, list[float]] = {}
        slowest: dict[str, tuple[float, int]] = {}
        count = 0
        with open(log) as lines:
            for count, line in enumerate(lines, 1):
                milliseconds, kind = line.split()
                frames.setdefault(kind, []).append(float(milliseconds))
                slowest[kind] = max(slowest.get(kind, (0, 0)), (float(milliseconds), count))

    game_seconds = count / FRAME_RATE
    won = sum(play["result"] == "won" for play in plays)
    print(f"{len(plays)} plays, {won} won, up to level {max((p['level'] for p in plays), default=0)}; "
          f"{count} frames: {game_seconds:.0f} game seconds in {wall:.1f} wall seconds, "
          f"{game_seconds / wall:.0f} times real time; largest resident size {resident:.1f} MB; "
          f"load average up to {load:.1f}")
    print("ms of processor time a tick")
    print("frames    count  " + "  ".join(f"p{share:<5}" for share in PERCENTILES) +
          "  slowest (frame)  over the mark")
    for kind in ("play", "screen", "change", "loading"):
        if kind not in frames:
            continue
        ordered = sorted(frames[kind])
        figures = "  ".join(f"{percentile(ordered, share):6.3f}" for share in PERCENTILES)
        over = sum(milliseconds > MARKS[kind] for milliseconds in ordered)
        print(f"{kind:8} {len(ordered):7}  {figures}  {slowest[kind][0]:.3f} ({slowest[kind][1]})  "
              f"{over} over {MARKS[kind]} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
