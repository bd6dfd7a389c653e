"""Seeds each fuzz target's corpus from the baked resources and from the hand-made cases in seeds/.

    corpus.py BAKED OUT

Beside each corpus folder it writes a dictionary, OUT/<target>.dict: the names and short texts of the seeds'
JSON, so that a mutation can put in a member that a reader knows rather than stumble on one byte by byte.

A target that reads several kinds of file takes a first byte that says which; the seeds get it here, so the
hand-made cases stay plain text. Files of seeds/<target>/ are named <first byte>-<anything>, but for the level
and social targets, which read their input whole, anything at all.
"""

import json
import pathlib
import sys

# In the order of the table target's list, which its first byte indexes.
TABLES = [
    "GameObj", "Grid", "Subjoin", "Action", "Boss", "GameProp", "combo", "Hero", "Point", "layout", "env",
    "config", "rate", "Text", "SignRewards", "pet", "inactiveSkill", "SalesPromotion",
]
# In the order of the looks target's list of the map's own layouts; its first byte is 3 + 4 x the index.
MAP_LAYOUTS = [
    "UI/LevelUI/map_frame.json", "UI/Export/json/play_layout.json", "UI/Export/json/shop_layout.json",
    "UI/Export/json/buylife_layout.json", "UI/Export/json/shop_layout.json", "UI/Export/json/pet_layout.json",
    "UI/SalesPromotionUI/SalesPromotion.csb", "UI/sign_inUI/sign_inUI.csb",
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
    for number, layout in enumerate(MAP_LAYOUTS):
        yield "looks", 3 + 4 * number, baked / layout


def handmade(seeds):
    for folder in sorted(path for path in seeds.iterdir() if path.is_dir()):
        for seed in sorted(folder.iterdir()):
            first = None if folder.name in ("level", "social") else int(seed.name.split("-", 1)[0])
            yield folder.name, first, seed


def words(value):
    """The member names and short texts anywhere in a JSON value."""
    if isinstance(value, dict):
        for name, member in value.items():
            yield name
            yield from words(member)
    elif isinstance(value, list):
        for item in value:
            yield from words(item)
    elif isinstance(value, str) and len(value) <= 24:
        yield value


def dictionary_entry(word):
    """The word as JSON writes it, quotes and all, in a libFuzzer dictionary's own quoting."""
    token = json.dumps(word, ensure_ascii=False).encode()
    escaped = "".join(chr(b) if 32 <= b < 127 and b not in b'"\\' else f"\\x{b:02x}" for b in token)
    return f'"{escaped}"'


def main(baked, out):
    vocabulary = {}
    here = pathlib.Path(__file__).resolve().parent
    for target, first, source in [*shipped(baked), *handmade(here / "seeds")]:
        folder = out / target
        folder.mkdir(parents=True, exist_ok=True)
        prefix = b"" if first is None else bytes([first])
        name = "-".join(source.relative_to(baked if source.is_relative_to(baked) else here).parts)
        # One file may be read in more than one way.
        if first is not None:
            name = f"{first}-{name}"
        (folder / name).write_bytes(prefix + source.read_bytes())
        # A social seed is a run of messages, each behind a byte that picks it.
        texts = [m[1:] for m in source.read_bytes().split(b"\x1e")] if target == "social" else [source.read_bytes()]
        for text in texts:
            try:
                vocabulary.setdefault(target, set()).update(words(json.loads(text)))
            except ValueError:
                pass
    for target, found in vocabulary.items():
        entries = sorted(dictionary_entry(word) for word in found if word)
        if entries:
            (out / f"{target}.dict").write_text("".join(entry + "\n" for entry in entries))


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
