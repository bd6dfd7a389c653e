"""Levels, baked against the game's own kind tables."""

import json
from typing import Any

from bake_case import TOOL, BakeCase

RESOURCES = TOOL.parents[1] / "Resources"
TABLES = {f"CSV/{path.name}": path.read_text() for path in RESOURCES.glob("CSV/*.csv")}
USUAL = {"moves": "9", "target": "{ score = 50 }", "stars": "[1, 2, 3]", "spawn": "{ A = 1, B = 1, C = 2 }"}


def level(board: str = ". . .", **settings: str | None) -> str:
    """A grid's rows are parted by "/"; a setting of None is left out."""
    lines = []
    for name, value in (USUAL | {"board": board} | settings).items():
        if name in ("board", "cells", "attachments"):
            value = "'''\n" + value.replace("/", "\n") + "\n'''"
        if value is not None:
            lines.append(f"{name} = {value}")
    return "\n".join(lines)


class LevelTest(BakeCase):
    def setUp(self) -> None:
        super().setUp()
        self.bake(TABLES)

    def baked(self, text: str) -> dict[str, Any]:
        self.bake({"Level/7.toml": text})
        return json.loads(self.outputs()["Level/7.json"])

    def test_the_three_grids_and_the_legend_become_identifiers(self) -> None:
        text = level(
            "_ . A- B* / # 0 Ic CQ / .x G1 K ?",
            cells="_ +H M2 Cb / . C . . / . . . .",
            attachments=". o2 I2 ^ / # . . T / i2 . J .",
            legend='{ "?" = { piece = "M", colour = "F", cell = "M", origin = "I", attachment = "W4" } }',
            ranges="{ H = [1, 2], I = [2, 2], K = [5, 8] }",
            actions="{ bomb = 4 }",
        )
        plain, bare = "X#0#N#", "@#0#0#"
        self.assertEqual(
            self.baked(text),
            {
                "board": {
                    "visibleSize": {"width": 4, "height": 3},
                    "tiles": [
                        ["E#0#N#", "X#0#H#", "M2#0#N#", "C#2#N#"],
                        ["W#0#N#", "C#0#N#", plain, plain],
                        [plain, plain, plain, "M#0#I#"],
                    ],
                    "pieces": [
                        [" ", "@#@#0#@#", "A#@#0#H#", "B#B#0#@#"],
                        [" ", " ", "I#@#3#@#", "CQ#@#0#C#"],
                        ["@#@#0#X#", "G1#@#0#@#", "K#@#0#@#", "M#@#6#@#"],
                    ],
                    "subjoin": [
                        [bare, "P2#0#2#", "I2#0#0#", "W1#0#0#"],
                        [bare, bare, bare, "T#0#0#"],
                        ["P1#0#2#", bare, "J#0#0#", "W4#0#0#"],
                    ],
                },
                "Objective": {"levelTpye": 1, "levelCondition": 9, "targetType": 1, "target": 50},
                "gemSpawnChance": {"A": 100, "B": 100, "C": 200},
                "colorObjChance": {
                    "H": {"MIN": 1, "MAX": 2},
                    "I": {"MIN": 2, "MAX": 2},
                    "K": {"MIN": 5, "MAX": 8},
                },
                "ActionChance": {"B": 4},
                "levelMasteryScore1": 1,
                "levelMasteryScore2": 2,
                "levelMasteryScore3": 3,
            },
        )

    def test_targets_count_what_the_board_will_yield(self) -> None:
        cases = {
            '{ pieces = { Q = "all", G = "all", A = 40, P2 = 1 } }': (2, {"Q": 2, "G": 1, "A": 40, "P2": 1}),
            '{ cells = { M = "all", M2 = 1 } }': (3, {"M": 3, "M2": 1}),
            "{ boss = { B = 900 } }": (4, {"B": 900}),
        }
        for target, (target_type, counts) in cases.items():
            board, cells = "Q Q2 G G1 / P P A+ P", "M M2 M2 C / . . . ."
            text = level(board, cells=cells, target=target, moves=None, seconds="60")
            self.assertEqual(
                self.baked(text)["Objective"],
                {"levelTpye": 2, "levelCondition": 60, "targetType": target_type, "target": counts},
            )

    def test_a_level_is_checked_again_when_a_table_changes(self) -> None:
        self.baked(level(target="{ boss = { D = 900 } }"))
        process = self.run_tool({"CSV/Boss.csv": "key\nA\n"})
        self.assertIn("7.toml: error: `target.boss.D` is not known", process.stderr)

    def test_mistakes(self) -> None:
        def entry(facts: str) -> str:
            return level("z", legend=f"{{ z = {{ {facts} }} }}")

        cases = [
            (level(". . . / . ."), "`board` has 2 symbols in row 2 but 3 in row 1"),
            (level(". " * 10), "`board` must have 1 to 9 rows and columns"),
            (level(""), "`board` must have 1 to 9"),
            (level(cells=". ."), "`cells` must have 1 rows of 3"),
            (level(". / M2"), "unknown symbol `M2` in row 2"),
            (entry('piece = "Z9"'), '`legend.z.piece` cannot be "Z9"'),
            (entry('peice = "A"'), "`legend.z.peice` is not a setting"),
            (entry('piece = "A", colour = "B"'), "takes no colour"),
            (entry('cell = "M", cell_colour = "B"'), "takes no colour"),
            (entry('piece = "I", special = "row"'), "cannot be a special"),
            (entry('action = "bomb"'), "cannot carry an action"),
            (entry('piece = "A", action = "bomb", special = "row"'), "set off its action"),
            (entry('origin = "H", attachment = "T"'), "piece after piece for ever"),
            (entry('origin = "A"'), "does not come from marked cells"),
            (entry('attachment = "I", pair = 1'), "only a burrow"),
            (level(". _ .", cells=". M ."), "row 1, column 2: the cell is given as both E and M"),
            (level("_", attachments="I"), "nothing can stand on a hole"),
            (level(". B / . Ib / . B-"), "row 1, column 2: a line of three"),
            (level(attachments="i1 . o2"), "burrow 1 must have one entrance and one exit"),
            (level(attachments="i1 i1 o1"), "burrow 1 must have"),
            (level(attachments="P1 . P2"), "needs a pair number"),
            (level(stars="[100, 300, 300]"), "`stars` must rise"),
            (level(stars="[1, 2]"), "`stars` must be a list of 3"),
            (level(seconds="60"), "exactly one of `moves`, `seconds`"),
            (level(target=None), "`target` needs exactly one of"),
            (level(target="{ pieces = { Y = 3 } }"), "`target.pieces.Y` is not known"),
            (level(target="{ cells = { X = 3 } }"), "`target.cells.X` is not known"),
            (level(target="{ pieces = { F = 3 } }"), "asks for 3, but the level has only 0"),
            (level(target='{ cells = { M = "all" } }'), "is not on the board"),
            (level("D E .", target="{ pieces = { A = 1, B = 1, C = 1, D = 1, E = 1 } }"), "1 to 4 kinds"),
            (level(target="{ boss = { A = 9, B = 9 } }"), "must name one boss"),
            (level(spawn="{ A = 1, B = 1, P = 1 }"), "at least 3 plain colours"),
            (level(ranges="{ H = [1, 2] }"), "needs a cell marked `+H`"),
            (level(cells="+I . ."), "no entry in `ranges`"),
            (level(ranges="{ K = [9, 5] }"), "`ranges.K` must be the least and the most"),
            (level("A+"), "a time bonus needs"),
            (level(action="{ bomb = 1 }"), "`action` is not a setting"),
        ]
        named = {f"Level/{number}.toml": case for number, case in enumerate(cases, 100)}
        self.assert_refused(named | {"Level/first.toml": (level(), "named by its number")})
