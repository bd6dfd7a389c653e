"""Drawings and sheets."""

from bake_case import BakeCase, svg

RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


class PictureTest(BakeCase):
    def test_a_point_is_a_pixel(self) -> None:
        drawing = svg('<rect width="3" height="5" fill="red"/>', 12, 5)
        self.bake({"a.svg.j2": '{# note #}\n<?xml version="1.0"?>' + drawing, "a.jpg.svg": drawing})
        self.assertEqual(self.picture("a.png").getcolors(), [(15, RED), (45, CLEAR)])
        self.assertEqual(self.picture("a.jpg").size, (12, 5))
        self.assertTrue(self.outputs()["a.jpg"].startswith(b"\xff\xd8"))

    def test_cells_share_definitions_and_nothing_else(self) -> None:
        sheet = """
            <style>.ink { fill: red }</style>
            <defs><rect id="flood" x="-50" y="-50" width="100" height="100"/></defs>
            <rect width="99" height="99" fill="green"/>
            <svg id="wide" x="1.5" width="6" height="4" overflow="visible">
                <use href="#flood" class="ink"/>
            </svg>
            <svg id="b" data-file="odd name .png" x="7" y="2" width="4" height="4" viewBox="0 0 2 2">
                <rect width="1" height="1" fill="blue"/>
            </svg>"""
        self.bake({"UI/parts.sheet.svg": svg(sheet)})
        self.assertCountEqual(self.outputs(), ["UI/wide.png", "UI/odd name .png"])
        self.assertEqual(self.picture("UI/wide.png").size, (6, 4))
        self.assertEqual(self.picture("UI/wide.png").getcolors(), [(24, RED)])
        self.assertCountEqual(self.picture("UI/odd name .png").getcolors(), [(4, BLUE), (12, CLEAR)])

    def test_mistakes(self) -> None:
        cell = '<svg id="a" width="2" height="2"/>'
        self.assert_refused(
            {
                "shadow.svg": (svg("<filter><feDropShadow/></filter>"), "feDropShadow"),
                "dangling.svg": (svg('<rect fill="url(#gone)"/>'), "#gone is not defined"),
                "outside.svg": (svg('<image href="other.png"/>'), "other.png is not defined"),
                "unclosed.svg": (svg("\n<g>"), "line 2: mismatched tag"),
                "empty.sheet.svg": (svg(""), "no cells"),
                "twice.sheet.svg": (svg(cell * 2), "two cells make a.png"),
                "half.sheet.svg": (svg('<svg id="a" width="2.5" height="2"/>'), 'cell "a": width'),
                "escape.sheet.svg": (svg(cell.replace("/>", ' data-file="../a.png"/>')), "lies outside"),
            }
        )
