"""Bitmap fonts, digit strips and copied faces."""

import itertools
import re

from PIL import Image, ImageFont

from bake_case import BakeCase

FACE = 'face = "Dosis ExtraBold"\n'
PLAIN = FACE + "size = 30\n"


class FontTest(BakeCase):
    def records(self, kind: str) -> list[dict[str, int]]:
        lines = [line for line in (self.out / "f.fnt").read_text().splitlines() if line.split()[0] == kind]
        return [{key: int(value) for key, value in re.findall(r"(\w+)=(-?\d+)", line)} for line in lines]

    def char(self, character: str) -> dict[str, int]:
        return next(char for char in self.records("char") if char["id"] == ord(character))

    def glyph(self, character: str) -> Image.Image:
        char = self.char(character)
        x, y = char["x"], char["y"]
        return self.picture("f.png").crop((x, y, x + char["width"], y + char["height"]))

    def test_capitals_and_digits_are_centred_in_the_line(self) -> None:
        self.bake({"f.font.toml": PLAIN + 'outline = { width = 3, colour = "#000000" }'})
        (common,) = self.records("common")
        for char in map(self.char, "H8"):
            self.assertAlmostEqual(char["yoffset"] + char["height"] / 2, common["lineHeight"] / 2, delta=1)

    def test_glyphs_are_whole_and_apart_on_the_page(self) -> None:
        self.bake({"f.font.toml": PLAIN + 'shadow = { drop = 4, blur = 2, colour = "#000000" }'})
        chars = self.records("char")
        self.assertEqual([char["id"] for char in chars], list(range(0x20, 0x7F)))
        self.assertGreater(self.char(" ")["xadvance"], 0)
        for char in chars[1:]:
            ink = self.glyph(chr(char["id"])).getchannel("A").getbbox()
            self.assertEqual(ink, (1, 1, char["width"] - 1, char["height"] - 1))
        for a, b in itertools.combinations(chars, 2):
            sides = itertools.product([(a, b), (b, a)], [("x", "width"), ("y", "height")])
            self.assertTrue(any(p[at] + p[size] < q[at] for (p, q), (at, size) in sides), (a, b))

    def test_kerning_and_substitutes(self) -> None:
        self.bake({"f.font.toml": PLAIN + 'characters = ["To;/"]\nsubstitute = { ";" = "/" }'})
        kerning = {chr(k["first"]) + chr(k["second"]): k["amount"] for k in self.records("kerning")}
        self.assertLess(kerning["To"], 0)
        self.assertEqual(self.glyph(";").tobytes(), self.glyph("/").tobytes())
        self.assertEqual(self.char(";")["xadvance"], self.char("/")["xadvance"])

    def test_the_fill_runs_downwards_inside_the_outline(self) -> None:
        style = 'fill = ["#ff0000", "#0000ff"]\noutline = { width = 3, colour = "#00ff00" }'
        self.bake({"f.font.toml": PLAIN + style})
        glyph = self.glyph("I")
        for y, channel in ((2, 1), (6, 0), (glyph.height - 7, 2), (glyph.height - 3, 1)):
            self.assertGreater(glyph.getpixel((glyph.width // 2, y))[channel], 200)

    def test_a_strip_centres_each_digit_in_its_cell(self) -> None:
        self.bake({"f.font.toml": PLAIN + "[strip]\nwidth = 23\nheight = 28"})
        self.assertCountEqual(self.outputs(), ["f.png"])
        strip = self.picture("f.png").getchannel("A")
        self.assertEqual(strip.size, (230, 28))
        for x in range(0, 230, 23):
            left, top, right, bottom = strip.crop((x, 0, x + 23, 28)).getbbox()
            self.assertAlmostEqual(left + right, 23, delta=1)
            self.assertAlmostEqual(top + bottom, 28, delta=2)

    def test_a_face_is_copied(self) -> None:
        self.bake({"f.ttf.font.toml": FACE + "copy = true"})
        self.assertEqual(ImageFont.truetype(str(self.out / "f.ttf")).getname(), ("Dosis", "ExtraBold"))

    def test_mistakes(self) -> None:
        strip = "[strip]\nwidth = 12\nheight = 12\n"
        self.assert_refused(
            {
                "face.font.toml": ('face = "Dosis Plump"', '"Dosis Plump" is not installed'),
                "size.font.toml": (FACE, "`size` is missing"),
                "toml.font.toml": (FACE + "size =", "Invalid value"),
                "colour.font.toml": (PLAIN + 'fill = "red"', "`fill` must be a colour"),
                "typo.font.toml": (PLAIN + '[shadow]\ndrop = 1\ncolour = "#000000"\nblr = 1', "shadow.blr"),
                "glyph.font.toml": (PLAIN + 'characters = ["森"]', "U+68EE"),
                "tight.font.toml": (PLAIN + strip, "does not fit"),
                "order.font.toml": (PLAIN + strip + 'characters = "02"', "order of their codes"),
            }
        )
