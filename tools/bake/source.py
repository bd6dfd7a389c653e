"""What a kind of source is given, what it hands back, and how it refuses."""

import hashlib
from dataclasses import dataclass, field
from pathlib import Path

# File name, taken from the source's own folder, to content.
Outputs = dict[str, bytes]


class BakeError(Exception):
    """A mistake in a source. The message is the reason alone; the caller names the file."""


def digest(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()


@dataclass
class Inputs:
    """The files that one bake has read. A change to any of them bakes the source again."""

    digests: dict[str, str | None] = field(default_factory=dict)

    def read(self, path: Path) -> bytes:
        # A file that was looked for in vain counts too: it may turn up later.
        self.digests[str(path)] = None
        data = path.read_bytes()
        self.digests[str(path)] = digest(data)
        return data


@dataclass(frozen=True)
class Source:
    name: str  # the file name, without ".j2"
    stem: str  # the file name, without the suffix of its kind either
    data: bytes  # after Jinja, for a template
    inputs: Inputs  # any other file is read through this
    root: Path  # of all sources

    @property
    def text(self) -> str:
        try:
            return self.data.decode("utf-8-sig")
        except UnicodeDecodeError as error:
            raise BakeError(f"byte {error.start} is not UTF-8") from error


def mistake_at(text: str, line: int, column: int, reason: str) -> BakeError:
    """Quotes the place as well, since a line number says little about what a template expanded to."""
    whole_line = "".join(text.split("\n")[line - 1 : line])
    excerpt = whole_line[max(0, column - 40) : column + 40].strip()
    return BakeError(f"line {line}: {reason}" + (f", near `{excerpt}`" if excerpt else ""))
