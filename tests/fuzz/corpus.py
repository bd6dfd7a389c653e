"""Seeds each fuzz target's corpus from the baked resources and from the hand-made cases in seeds/.

    corpus.py BAKED OUT

A target that reads several kinds of file takes a first byte that says which; the seeds get it here, so the
hand-made cases stay plain text. Files of seeds/<target>/ are named <first byte>-<anything>, but for the level
and social targets, which read their input whole, anything at all.
"""

import pathlib
import sys

# In the order of the table target's list, which its first byte indexes.
TABLES = [
    "GameObj", "Grid", "Subjoin", "Action", "Boss", "GameProp", "combo", "Hero", "Point", "layout", "env",
    "config", "rate", "Text", "SignRewards", "pet", "inactiveSkill", "SalesPromotion",
]


def shipped(baked):
    """(target, first byte or None, file) for every baked file that a target reads."""
    for level in sorted((baked / "Level").glob("*.json")):
        yield "level", None, level
    for number, table in enumerate(TABLES):
        yield "table", number, baked / "CSV" / f"{table}.csv"
    yield "tutorial", 0, baked / "JSON/tutorial.json"
    for script in sorted((baked / "JSON").glob("tutorial_*.json")):
        yield "tutorial", 1, script
    for story in sorted((baked / "JSON").glob("dialog_*.json")):
        yield "tutorial", 2, story
    for layout in sorted((baked / "UI/Export/json").glob("*.json")) + sorted(baked.rglob("*.csb")):
        yield "looks", 0, layout
    for animations in sorted(baked.rglob("*.ExportJson")):
        yield "looks", 1, animations
    for effect in sorted(baked.rglob("*.plist")):
        yield "looks", 2, effect


def handmade(seeds):
    for folder in sorted(path for path in seeds.iterdir() if path.is_dir()):
        for seed in sorted(folder.iterdir()):
            first = None if folder.name in ("level", "social") else int(seed.name.split("-", 1)[0])
            yield folder.name, first, seed


def main(baked, out):
    here = pathlib.Path(__file__).resolve().parent
    for target, first, source in [*shipped(baked), *handmade(here / "seeds")]:
        folder = out / target
        folder.mkdir(parents=True, exist_ok=True)
        prefix = b"" if first is None else bytes([first])
        name = "-".join(source.relative_to(baked if source.is_relative_to(baked) else here).parts)
        (folder / name).write_bytes(prefix + source.read_bytes())


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
