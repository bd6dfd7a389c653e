"""JSON, tables and templates."""

from bake_case import BakeCase


class DataTest(BakeCase):
    def test_json_is_made_strict_and_compact_without_touching_its_strings(self) -> None:
        text = '{ // a "note\n "z": "http://é\\" ,]", "a": [1, 2.5, // last\n ],\n}'
        names = ["a.json", "a.csb", "a.ExportJson", "a.plist"]
        self.bake(dict.fromkeys(names, text))
        self.assertEqual(self.outputs(), dict.fromkeys(names, '{"z":"http://é\\" ,]","a":[1,2.5]}'.encode()))

    def test_a_table_is_copied_byte_for_byte(self) -> None:
        table = "\ufeffa,{{ b }}\r\n"
        self.bake({"t.csv": table})
        self.assertEqual(self.outputs(), {"t.csv": table.encode()})

    def test_templates_have_degrees_and_do(self) -> None:
        self.bake({"a.json.j2": "{% set v = [sin(30), cos(90)] %}{% do v.append(sqrt(9)) %}{{ v }}"})
        self.assertEqual(self.outputs(), {"a.json": b"[0.5,0.0,3.0]"})

    def test_mistakes(self) -> None:
        self.bake({"_m.j2": "{% macro half(n) %}\n\n{{ n / 0 }}{% endmacro %}"})
        self.assert_refused(
            {
                "comma.json": ('// note\n[\n1 2]', "line 3: Expecting ',' delimiter, near `1 2]`"),
                "twice.json": ('[{"a": 1, "a": 2}]', 'duplicate key "a"'),
                "nan.json": ("[NaN]", "not JSON"),
                "notes.txt": ("", "unknown kind"),
                "undefined.json.j2": ("\n{{ nobody }}", "line 2: 'nobody' is undefined"),
                "syntax.json.j2": ("\n{% fro %}", "line 2: Encountered unknown tag 'fro'"),
                "lost.json.j2": ('{% include "_lost.j2" %}', "no template _lost.j2"),
                "macro.json.j2": ('{% import "_m.j2" as m %}{{ m.half(1) }}', "_m.j2, line 3: division"),
            }
        )
