"""What the baked tree must hold together: every kind is met in the campaign, and every resource is asked for."""

import csv
import json
import os
import re
import unittest
from collections.abc import Iterator
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
BAKED = Path(os.environ.get("PELLIWICK_BAKED", ROOT / "build" / "dev" / "share" / "pelliwick"))

# Kinds that no level draws, because the board makes them.
ARISE_IN_PLAY = {
    "CQ": "five in a line leave a lantern",
    "P2": "three seeds in a line merge into a sprout",
}

# Where the game's code and its hosts may name a resource. Tests and playtest do not count.
CODE = ["Classes", "analytics", "engine", "desktop", "jni", "cmake", "CMakeLists.txt"]
CODE_SUFFIXES = {".cpp", ".h", ".cmake", ".txt", ".in", ".java", ".desktop"}
TEXT_SUFFIXES = {".json", ".csv", ".fnt", ".plist", ".ExportJson", ".csb"}

# A hole in a name that code or a table builds: "%d", "{}" or "{:04d}".
HOLE = re.compile(r"%d|\{[^{}]*\}")
WORD = re.compile(r"[A-Za-z0-9_]+")


def table(name: str) -> list[dict[str, str]]:
    with open(BAKED / "CSV" / name, encoding="utf-8-sig") as file:
        return list(csv.DictReader(file))


def campaign() -> Iterator[tuple[int, dict]]:
    with open(BAKED / "CSV" / "config.csv", encoding="utf-8-sig") as file:
        last = next(int(row[1]) for row in csv.reader(file) if row[0] == "max_level")
    for number in range(1, last + 1):
        yield number, json.loads((BAKED / "Level" / f"{number}.json").read_text())


class EveryKindIsMetTest(unittest.TestCase):
    def test_every_kind_in_the_tables_is_on_a_board_or_comes_from_one(self) -> None:
        met: dict[str, set[str]] = {"pieces": set(), "tiles": set(), "subjoin": set()}
        for _, level in campaign():
            for layer, keys in met.items():
                keys.update(cell.split("#")[0] for row in level["board"][layer] for cell in row)
            met["pieces"].update(level["gemSpawnChance"])
        for layer, name in [("pieces", "GameObj.csv"), ("tiles", "Grid.csv"), ("subjoin", "Subjoin.csv")]:
            with self.subTest(name):
                kinds = {row["key"] for row in table(name)}
                self.assertEqual(kinds - met[layer] - ARISE_IN_PLAY.keys(), set())
        self.assertTrue(ARISE_IN_PLAY.keys().isdisjoint(met["pieces"]), "no longer arises only in play")

    def test_every_boss_is_met(self) -> None:
        bosses = {key for _, level in campaign() if level["Objective"]["targetType"] == 4
                  for key in level["Objective"]["target"]}
        self.assertEqual({row["key"] for row in table("Boss.csv")} - bosses, set())


class EveryResourceIsAskedForTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls) -> None:
        ledger = json.loads((BAKED / ".bake-ledger").read_text())
        cls.outputs = sorted(output for entry in ledger.values() for output in entry["outputs"])
        cls.templates_read = {Path(path) for entry in ledger.values() for path in entry["inputs"]}
        cls.texts = {}
        for name in CODE:
            paths = [ROOT / name] if (ROOT / name).is_file() else (ROOT / name).rglob("*")
            for path in paths:
                if path.suffix in CODE_SUFFIXES:
                    cls.texts[str(path)] = path.read_text(errors="replace")
        for output in cls.outputs:
            if Path(output).suffix in TEXT_SUFFIXES:
                cls.texts[output] = (BAKED / output).read_text(errors="replace")
        # Code may also join a path to its ending: look + ".png", look + "2.png".
        cls.joined = set()
        for name, text in cls.texts.items():
            if name.startswith(str(ROOT)):
                stems = re.findall(r'"([^"\s]*/[^"\s./]+)"', text)
                endings = re.findall(r'"([^"\s/]*\.[A-Za-z]+)"', text)
                cls.joined.update(stem + ending for stem in stems for ending in endings)
        everything = "\n".join(cls.texts.values())
        cls.words = set(WORD.findall(everything))
        cls.patterns = [cls.pattern(found) for found in re.findall(r'"([^"\s]*/[^"\s]*)"', everything)
                        if HOLE.search(found)]

    @classmethod
    def pattern(cls, name: str) -> re.Pattern[str]:
        parts = HOLE.split(name)
        return re.compile("(" + ")([A-Za-z0-9_]+)(".join(map(re.escape, parts)) + ")")

    def named_by_pattern(self, output: str) -> bool:
        # What fills a hole must be a number or a word that some table or code holds, so that a
        # pattern such as "UI/LevelUI/{}.png" does not excuse every picture in its folder.
        for pattern in self.patterns:
            match = pattern.fullmatch(output)
            if match and all(hole.isdecimal() or hole in self.words for hole in match.groups()[1::2]):
                return True
        return False

    def named(self, output: str) -> bool:
        folder, base = os.path.split(output)
        if output in self.joined or any(output in text for name, text in self.texts.items() if name != output):
            return True
        # Files refer to their neighbours by "./name"; a font's page is named bare.
        for name, text in self.texts.items():
            if name != output and os.path.dirname(name) == folder:
                if f'"./{base}"' in text or (name.endswith(".fnt") and f'file="{base}"' in text):
                    return True
        return self.named_by_pattern(output)

    def test_every_baked_file_is_named_by_something(self) -> None:
        self.assertEqual([output for output in self.outputs if not self.named(output)], [])

    def test_every_template_is_read_by_some_source(self) -> None:
        templates = [path for path in (ROOT / "Resources").rglob("*")
                     if path.is_file() and any(part.startswith("_") for part in path.relative_to(ROOT).parts)]
        self.assertEqual([str(path) for path in templates if path not in self.templates_read], [])


if __name__ == "__main__":
    unittest.main()
