"""Packs glyphs on one page and describes them in the BMFont text format."""

import itertools
from collections.abc import Iterator

from PIL import Image

from ..source import BakeError
from .painter import Glyph, Painter

_BORDER = 1  # clear pixels inside a glyph's rectangle, so that its edge is smooth when it is scaled
_GAP = 2  # and between rectangles, so that filtering never reaches a neighbour
_PAGE_WIDTHS = (128, 256, 512, 1024, 2048)

Places = dict[str, tuple[int, int]]


def _with_border(glyph: Glyph) -> Glyph:
    width, height = glyph.picture.size
    if width == 0:
        return glyph
    picture = glyph.picture.crop((-_BORDER, -_BORDER, width + _BORDER, height + _BORDER))
    return Glyph(picture, glyph.left - _BORDER, glyph.top - _BORDER)


def _shelve(glyphs: dict[str, Glyph], page_width: int) -> tuple[Places, int]:
    """Fills rows with the tallest glyphs first. Gives their places and the height that they take."""
    places = {}
    x = y = next_row = _GAP
    for character in sorted(glyphs, key=lambda character: -glyphs[character].picture.height):
        width, height = glyphs[character].picture.size
        if x + width + _GAP > page_width:
            x, y = _GAP, next_row
        places[character] = x, y
        x += width + _GAP
        next_row = max(next_row, y + height + _GAP)
    return places, next_row


def _pack(glyphs: dict[str, Glyph]) -> tuple[Places, Image.Image]:
    widest = max(glyph.picture.width for glyph in glyphs.values()) + 2 * _GAP
    for width in _PAGE_WIDTHS:
        places, height = _shelve(glyphs, width)
        if max(height, widest) <= width:
            page = Image.new("RGBA", (width, height))
            for character, place in places.items():
                page.paste(glyphs[character].picture, place)
            return places, page
    raise BakeError(f"the glyphs do not fit on one page of {_PAGE_WIDTHS[-1]} pixels square")


def _kerning_lines(painter: Painter, widths: dict[str, float]) -> Iterator[str]:
    for first, second in itertools.product(widths, repeat=2):
        if amount := round(painter.width(first + second) - widths[first] - widths[second]):
            yield f"kerning first={ord(first)} second={ord(second)} amount={amount}"


def build(
    painter: Painter, characters: list[str], line_height: int, spacing: float, page_file: str
) -> tuple[str, Image.Image]:
    glyphs = {character: _with_border(painter.paint(character)) for character in characters}
    widths = {character: painter.width(character) for character in characters}
    places, page = _pack(glyphs)
    base = painter.baseline(line_height)

    lines = [
        f'info face="{painter.face.name}" size={round(painter.style.size)} bold=0 italic=0 charset=""'
        f" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing={_GAP},{_GAP}",
        f"common lineHeight={line_height} base={base} scaleW={page.width} scaleH={page.height}"
        " pages=1 packed=0",
        f'page id=0 file="{page_file}"',
        f"chars count={len(glyphs)}",
    ]
    for character, glyph in glyphs.items():
        (x, y), (width, height) = places[character], glyph.picture.size
        # Half of the spacing goes on either side, so that a centred text stays centred.
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={width} height={height}"
            f" xoffset={glyph.left + round(spacing / 2)} yoffset={base + glyph.top}"
            f" xadvance={round(widths[character] + spacing)} page=0 chnl=15"
        )
    kernings = list(_kerning_lines(painter, widths))
    return "\n".join([*lines, f"kernings count={len(kernings)}", *kernings, ""]), page
