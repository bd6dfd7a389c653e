"""The command line: /usr/bin/python3 tools/bake SOURCE_DIR OUT_DIR."""

import argparse
import os
import sys
from pathlib import Path

# Python puts a folder that it is asked to run on the path; importing it as a package takes its parent.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from bake.tree import bake_tree


def parse_arguments() -> argparse.Namespace:
    parser = argparse.ArgumentParser(prog="bake", description="Bakes resource sources into run-time files.")
    parser.add_argument("source_dir", metavar="SOURCE_DIR", type=Path)
    parser.add_argument("out_dir", metavar="OUT_DIR", type=Path)
    parser.add_argument("--jobs", metavar="N", type=int, default=os.cpu_count() or 1, help="parallel bakes")
    parser.add_argument("--verbose", action="store_true", help="name every file that is baked or removed")
    arguments = parser.parse_args()
    if arguments.jobs < 1:
        parser.error("--jobs must be at least 1")
    if not arguments.source_dir.is_dir():
        parser.error(f"{arguments.source_dir} is not a folder")
    sources, out = arguments.source_dir.resolve(), arguments.out_dir.resolve()
    if out.is_relative_to(sources) or sources.is_relative_to(out):
        parser.error("SOURCE_DIR and OUT_DIR must not lie inside one another")
    return arguments


def main() -> int:
    arguments = parse_arguments()
    try:
        report = bake_tree(arguments.source_dir.resolve(), arguments.out_dir.resolve(), arguments.jobs)
    except OSError as error:
        print(f"bake: error: {error}", file=sys.stderr)
        return 1

    if arguments.verbose:
        for source, outputs in report.baked.items():
            print(f"baked {source} -> {', '.join(outputs)}")
        for output in report.removed:
            print(f"removed {output}")
    elif report.baked or report.removed:
        print(f"bake: {len(report.baked)} baked, {len(report.removed)} removed")
    for source, reason in sorted(report.errors.items()):
        print(f"{arguments.source_dir / source}: error: {reason}", file=sys.stderr)
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
