"""Font recipes: a bitmap font, a strip of digits, or the installed face as it is."""

import io

from PIL import Image

from ..lettering import bmfont, strip
from ..lettering.face import find_face
from ..lettering.painter import Painter
from ..lettering.style import Style
from ..settings import Settings
from ..source import Outputs, Source

_CHARACTER_SETS = {
    "ascii": "".join(map(chr, range(0x20, 0x7F))),
    "latin1": "".join(map(chr, range(0xA0, 0x100))),
    "typographic": "‘’“”–—…",
}


def _png(picture: Image.Image) -> bytes:
    png = io.BytesIO()
    picture.save(png, "PNG")
    return png.getvalue()


def _read_characters(recipe: Settings) -> list[str]:
    """Each item is the name of a set, or else the characters themselves."""
    items = recipe.take("characters", (list,), "a list of texts", ["ascii"])
    if not items or not all(isinstance(item, str) and item for item in items):
        raise recipe.mistake("characters", "must be a list of texts")
    return sorted({character for item in items for character in _CHARACTER_SETS.get(item, item)})


def _bake_strip(name: str, painter: Painter, cells: Settings) -> Outputs:
    size = cells.integer("width", 1, 512), cells.integer("height", 1, 512)
    return {f"{name}.png": _png(strip.build(painter, cells.text("characters", "0123456789"), size))}


def _bake_bitmap_font(name: str, painter: Painter, recipe: Settings) -> Outputs:
    style = painter.style
    line_height = recipe.integer("line_height", 1, 512, round(style.size * 1.2 + style.outline_width))
    spacing = recipe.number("spacing", -64, 64, style.outline_width)
    text, page = bmfont.build(painter, _read_characters(recipe), line_height, spacing, f"{name}.png")
    return {f"{name}.fnt": text.encode(), f"{name}.png": _png(page)}


def bake(source: Source) -> Outputs:
    recipe = Settings.parse(source.text)
    face = find_face(recipe.text("face"), source.inputs)
    if recipe.flag("copy"):
        # The recipe may be called "x.ttf.font.toml", to stand beside the one for "x.fnt".
        outputs = {f"{source.stem.removesuffix('.ttf')}.ttf": face.data}
    elif cells := recipe.table("strip"):
        outputs = _bake_strip(source.stem, Painter(face, Style.read(recipe)), cells)
    else:
        outputs = _bake_bitmap_font(source.stem, Painter(face, Style.read(recipe)), recipe)
    recipe.finish()
    return outputs
