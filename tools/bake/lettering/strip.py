"""Lays glyphs out as one row of equal cells."""

from PIL import Image

from ..source import BakeError
from .painter import Painter


def build(painter: Painter, characters: str, cell: tuple[int, int]) -> Image.Image:
    if not characters or any(ord(b) != ord(a) + 1 for a, b in zip(characters, characters[1:])):
        raise BakeError("`strip.characters` must follow one another in the order of their codes")
    width, height = cell
    strip = Image.new("RGBA", (width * len(characters), height))
    for index, character in enumerate(characters):
        glyph = painter.paint(character)
        x, y = (width - glyph.picture.width) // 2, painter.baseline(height) + glyph.top
        # A clear column on either side keeps the neighbours out when the strip is scaled.
        if x < 1 or y < 0 or y + glyph.picture.height > height:
            raise BakeError(f"{character!r} does not fit a cell of {width}x{height}; make the size smaller")
        strip.paste(glyph.picture, (index * width + x, y))
    return strip
