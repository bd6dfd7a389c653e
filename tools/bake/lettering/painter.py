"""Paints and measures single glyphs. All work is done large and scaled down, which keeps outlines smooth."""

import io
import math
from dataclasses import dataclass

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from ..source import BakeError
from .face import Face
from .style import Colour, Style

_SUPERSAMPLING = 4
_FAINTEST_INK = 4  # a blur fades on for a long way below this alpha, unseen

# A bitmap font has one glyph for each character, so a pair must not be measured as a ligature.
_NO_LIGATURES = ["-liga", "-clig", "-calt"]


@dataclass(frozen=True)
class Glyph:
    picture: Image.Image  # cropped to the ink, so empty for a space
    left: int  # from the pen to the picture's left edge
    top: int  # from the baseline down to the picture's top edge


def _layer(paint: Image.Image, mask: Image.Image) -> Image.Image:
    return Image.merge("RGBA", (*paint.split(), mask))


def _solid(colour: Colour, mask: Image.Image) -> Image.Image:
    return _layer(Image.new("RGB", mask.size, colour), mask)


def _blend(stops: list[Colour], fraction: float) -> tuple[int, ...]:
    place = min(max(fraction, 0), 1) * (len(stops) - 1)
    above, below = stops[math.floor(place)], stops[math.ceil(place)]
    return tuple(round(a + (b - a) * (place % 1)) for a, b in zip(above, below))


class Painter:
    def __init__(self, face: Face, style: Style) -> None:
        self.face = face
        self.style = style
        self._font = ImageFont.truetype(io.BytesIO(face.data), round(style.size * _SUPERSAMPLING))
        self._stroke = round(style.outline_width * _SUPERSAMPLING)
        self.cap_height = -self._font.getbbox("H", anchor="ls")[1] / _SUPERSAMPLING

    def baseline(self, box_height: int) -> int:
        """How far below the top of a box the baseline lies when capitals are centred in it."""
        return round((box_height + self.cap_height) / 2)

    def width(self, text: str) -> float:
        """How far the pen moves, kerning included."""
        drawn = "".join(self.style.substitutes.get(character, character) for character in text)
        return self._font.getlength(drawn, features=_NO_LIGATURES) / _SUPERSAMPLING

    def paint(self, character: str) -> Glyph:
        drawn = self.style.substitutes.get(character, character)
        if not self.face.has(drawn):
            raise BakeError(f"{self.face.name} has no glyph for {drawn!r} (U+{ord(drawn):04X})")
        left, top, right, bottom = self._room(drawn)
        size = (right - left) * _SUPERSAMPLING, (bottom - top) * _SUPERSAMPLING
        pen = -left * _SUPERSAMPLING, -top * _SUPERSAMPLING
        picture = self._paint_large(drawn, size, pen).reduce(_SUPERSAMPLING)
        ink = picture.getchannel("A").point(lambda alpha: 255 * (alpha >= _FAINTEST_INK)).getbbox()
        if ink is None:
            return Glyph(Image.new("RGBA", (0, 0)), 0, 0)
        return Glyph(picture.crop(ink), left + ink[0], top + ink[1])

    def _room(self, character: str) -> tuple[int, int, int, int]:
        """A box around the pen, in points, that holds the glyph with its outline and shadow."""
        shadow = self.style.shadow
        margin = 2 + math.ceil(self.style.outline_width + (shadow.drop + 3 * shadow.blur if shadow else 0))
        box = self._font.getbbox(character, anchor="ls")
        left, top, right, bottom = (edge // _SUPERSAMPLING for edge in box)
        return left - margin, top - margin, right + margin, bottom + margin

    def _paint_large(self, character: str, size: tuple[int, int], pen: tuple[int, int]) -> Image.Image:
        def mask(stroke: int) -> Image.Image:
            canvas = Image.new("L", size)
            ImageDraw.Draw(canvas).text(pen, character, 255, self._font, anchor="ls", stroke_width=stroke)
            return canvas

        body, silhouette = mask(0), mask(self._stroke)
        picture = Image.new("RGBA", size)
        if shadow := self.style.shadow:
            cast = ImageChops.offset(silhouette, 0, round(shadow.drop * _SUPERSAMPLING))
            cast = cast.filter(ImageFilter.GaussianBlur(shadow.blur * _SUPERSAMPLING))
            picture.alpha_composite(_solid(shadow.colour, cast.point(lambda a: a * shadow.opacity // 255)))
        if outline := self.style.outline:
            picture.alpha_composite(_solid(outline.colour, silhouette))
        picture.alpha_composite(_layer(self._fill(size, baseline=pen[1]), body))
        return picture

    def _fill(self, size: tuple[int, int], baseline: int) -> Image.Image:
        cap_height = self.cap_height * _SUPERSAMPLING
        column = Image.new("RGB", (1, size[1]))
        column.putdata([_blend(self.style.fill, 1 + (y - baseline) / cap_height) for y in range(size[1])])
        return column.resize(size, Image.Resampling.NEAREST)
