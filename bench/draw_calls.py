#!/usr/bin/python3
"""The draw calls of every screen and dialog, as `playtest tour` draws them at 720x1280, busiest first.

Prints the number of screens, the busiest ones, and any that take more than 40.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

DEFAULT_PROGRAM = Path(__file__).resolve().parent.parent / "build/release/bin/playtest"
MOST_DRAW_CALLS = 40
SHOWN = 5


def main() -> int:
    program = sys.argv[1] if len(sys.argv) > 1 else str(DEFAULT_PROGRAM)
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([program, "tour", "--out", folder, *sys.argv[2:]], capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        return result.returncode
    screens = sorted((json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")),
                     key=lambda screen: -screen["drawCalls"])
    print(f"{len(screens)} screens; the busiest: " +
          ", ".join(f"{screen['screen']} {screen['drawCalls']}" for screen in screens[:SHOWN]))
    over = [screen["screen"] for screen in screens if screen["drawCalls"] > MOST_DRAW_CALLS]
    print(f"over {MOST_DRAW_CALLS}: {', '.join(over) or 'none'}")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
