"""What is baked when, and what the baked tree is left holding."""

import shutil

from bake_case import TOOL, BakeCase, svg


class TreeTest(BakeCase):
    def test_only_what_a_change_reaches_is_baked_again(self) -> None:
        self.bake(
            {
                "_templates/inner.j2": "{% set n = 1 %}",
                "_templates/outer.j2": '{% import "_templates/inner.j2" as inner %}{{ inner.n }}',
                "a.json.j2": '[{% include "_templates/outer.j2" %}]',
                "b.json": "[]",
            }
        )
        self.assertEqual(self.bake({"b.json": "[]"}), [])
        self.assertEqual(self.bake({"b.json": "{}"}), ["b.json"])
        self.assertEqual(self.bake({"_templates/inner.j2": "{% set n = 2 %}"}), ["a.json.j2"])
        self.assertEqual(self.outputs(), {"a.json": b"[2]", "b.json": b"{}"})

    def test_a_change_to_the_tool_bakes_again(self) -> None:
        self.tool = shutil.copytree(TOOL, self.folder / "bake")
        self.bake({"a.csv": "a"})
        with open(self.tool / "kinds" / "data.py", "a", encoding="utf-8") as code:
            code.write("\n")
        self.assertEqual(self.bake({}), ["a.csv"])

    def test_another_source_folder_is_not_taken_for_the_last_one(self) -> None:
        self.bake({"a.csv": "old"})
        self.sources = self.folder / "other"
        self.bake({"a.csv": "new"})
        self.assertEqual(self.outputs(), {"a.csv": b"new"})

    def test_damage_to_the_baked_tree_is_mended(self) -> None:
        self.bake({"a.csv": "a", "b.csv": "b", "c.csv": "c"})
        (self.out / "a.csv").unlink()
        (self.out / "b.csv").write_text("x")
        self.assertEqual(self.bake({}), ["a.csv", "b.csv"])
        (self.out / ".bake-ledger").write_text('{"a.csv": {')
        self.assertEqual(self.bake({}), ["a.csv", "b.csv", "c.csv"])
        self.assertEqual(self.outputs(), {"a.csv": b"a", "b.csv": b"b", "c.csv": b"c"})

    def test_outputs_go_with_their_source_and_strangers_stay(self) -> None:
        cell = '<svg id="{}" width="2" height="2"/>'.format
        self.bake({"deep/er/a.csv": "a", "b.csv": "b", "s.sheet.svg": svg(cell("one") + cell("two"))})
        (self.out / "stranger").write_text("")
        (self.sources / "deep/er/a.csv").unlink()
        (self.sources / "b.csv").rename(self.sources / "b.csv.j2")
        self.bake({"s.sheet.svg": svg(cell("one"))})
        self.assertCountEqual(self.outputs(), ["b.csv", "one.png", "stranger"])
        self.assertFalse((self.out / "deep").exists())

    def test_underscores_and_hidden_files_are_not_baked(self) -> None:
        self.bake({"_a.json": "[", "b/_c/d.txt": "", ".e.swp": "", "f_g.csv": ""})
        self.assertCountEqual(self.outputs(), ["f_g.csv"])

    def test_two_sources_for_one_output_are_refused_until_one_goes(self) -> None:
        self.bake({"a.json.j2": "2"})
        for _ in range(2):
            process = self.run_tool({"a.json": "1"})
            self.assertEqual(process.returncode, 1)
            self.assertIn("a.json.j2: error: a.json is also made by a.json", process.stderr)
        (self.sources / "a.json").unlink()
        self.bake({})
        self.assertEqual(self.outputs(), {"a.json": b"2"})

    def test_a_broken_source_fails_every_run_and_leaves_nothing_stale(self) -> None:
        self.bake({"a.json": "1", "b.json": "2"})
        for _ in range(2):
            self.assert_refused({"a.json": ("[", "line 1")})
            self.assertEqual(self.outputs(), {"b.json": b"2"})

    def test_every_kind_bakes_to_the_same_bytes_twice(self) -> None:
        self.bake(
            {
                "a.svg": svg('<circle r="5"/>'),
                "b.jpg.svg": svg('<circle r="5" fill="red"/>'),
                "c.font.toml": 'face = "Dosis Bold"\nsize = 12\ncharacters = ["abcdef"]',
                "d.sox": "layer\nsynth 0.1 whitenoise gain -6",
                "e.abc": "X:1\nT:e\nM:1/4\nL:1/4\nK:C\nC|",
            }
        )
        first = self.outputs()
        self.out = self.folder / "again"
        self.bake({})
        self.assertEqual(self.outputs(), first)
