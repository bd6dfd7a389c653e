"""The kinds of source. A kind is a function from a `Source` to its `Outputs`, and a row in this table."""

from collections.abc import Callable

from ..source import BakeError, Outputs, Source
from . import data, effect, font, level, picture, tune

Kind = Callable[[Source], Outputs]

KINDS: dict[str, Kind] = {
    ".svg": picture.bake_png,
    ".jpg.svg": picture.bake_jpeg,
    ".sheet.svg": picture.bake_sheet,
    ".font.toml": font.bake,
    ".toml": level.bake,
    ".json": data.bake_json,
    ".csb": data.bake_json,
    ".ExportJson": data.bake_json,
    ".plist": data.bake_json,
    ".sox": effect.bake,
    ".abc": tune.bake,
    ".csv": data.copy,
}


def find_kind(name: str) -> tuple[str, Kind]:
    """The longest suffix that fits decides."""
    suffix = max((suffix for suffix in KINDS if name.endswith(suffix)), key=len, default=None)
    if suffix is None:
        raise BakeError(f"unknown kind of source (known: {' '.join(KINDS)})")
    return suffix, KINDS[suffix]
