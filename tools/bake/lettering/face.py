"""Finds an installed typeface by its full name."""

from dataclasses import dataclass
from pathlib import Path

from .. import programs
from ..source import BakeError, Inputs


@dataclass(frozen=True)
class Face:
    name: str
    data: bytes
    coverage: list[range]  # the code points that it has glyphs for

    def has(self, character: str) -> bool:
        return any(ord(character) in span for span in self.coverage)


def _parse_charset(charset: str) -> list[range]:
    """Fontconfig writes "20-7e a0-ff 131"."""
    spans = (span.split("-") for span in charset.split())
    return [range(int(ends[0], 16), int(ends[-1], 16) + 1) for ends in spans]


def find_face(name: str, inputs: Inputs) -> Face:
    # Not fc-match, which would answer a misspelt name with some other face.
    listing = programs.run(["fc-list", "--format=%{file}\t%{fullname}\t%{charset}\n"]).stdout
    for line in sorted(listing.decode(errors="replace").splitlines()):
        file, names, charset = line.split("\t")
        if name in names.split(","):
            return Face(name, inputs.read(Path(file)), _parse_charset(charset))
    raise BakeError(f'the face "{name}" is not installed; `fc-list : fullname` lists those that are')
