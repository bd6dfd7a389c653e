"""How a recipe wants its glyphs to look. Lengths are in points."""

import re
from dataclasses import dataclass

from ..settings import Settings

Colour = tuple[int, int, int]


def _parse_colour(settings: Settings, key: str, text: object) -> Colour:
    if not isinstance(text, str) or not re.fullmatch(r"#[0-9a-fA-F]{6}", text):
        raise settings.mistake(key, 'must be a colour written "#rrggbb"')
    red, green, blue = bytes.fromhex(text[1:])
    return red, green, blue


def _read_colour(settings: Settings) -> Colour:
    return _parse_colour(settings, "colour", settings.text("colour"))


def _read_fill(recipe: Settings) -> list[Colour]:
    fill = recipe.take("fill", (str, list), "a colour or a list of colours", "#ffffff")
    stops = fill if isinstance(fill, list) and fill else [fill]
    return [_parse_colour(recipe, "fill", stop) for stop in stops]


def _read_substitutes(recipe: Settings) -> dict[str, str]:
    substitutes = recipe.take("substitute", (dict,), "a table", {})
    if not all(isinstance(text, str) and len(text) == 1 for pair in substitutes.items() for text in pair):
        raise recipe.mistake("substitute", "must pair single characters")
    return substitutes


@dataclass(frozen=True)
class Outline:
    width: float
    colour: Colour

    @staticmethod
    def read(table: Settings) -> "Outline":
        return Outline(table.number("width", 0, 32), _read_colour(table))


@dataclass(frozen=True)
class Shadow:
    drop: float
    blur: float
    colour: Colour
    opacity: int

    @staticmethod
    def read(table: Settings) -> "Shadow":
        return Shadow(
            drop=table.number("drop", 0, 32),
            blur=table.number("blur", 0, 32, default=0),
            colour=_read_colour(table),
            opacity=table.integer("opacity", 0, 255, default=255),
        )


@dataclass(frozen=True)
class Style:
    size: float
    fill: list[Colour]  # spread evenly from the top of a capital down to the baseline
    outline: Outline | None
    shadow: Shadow | None
    substitutes: dict[str, str]  # a character, and the one that is drawn for it

    @staticmethod
    def read(recipe: Settings) -> "Style":
        outline, shadow = recipe.table("outline"), recipe.table("shadow")
        return Style(
            size=recipe.number("size", 4, 256),
            fill=_read_fill(recipe),
            outline=Outline.read(outline) if outline else None,
            shadow=Shadow.read(shadow) if shadow else None,
            substitutes=_read_substitutes(recipe),
        )

    @property
    def outline_width(self) -> float:
        return self.outline.width if self.outline else 0
