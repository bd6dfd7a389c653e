"""The baked tree's memory of what each source read and wrote."""

import json
from dataclasses import asdict, dataclass
from pathlib import Path

from .files import digest_of, write_atomically
from .source import digest

FILE_NAME = ".bake-ledger"


@dataclass(frozen=True)
class Entry:
    tool: str  # the digest of the code that baked it
    inputs: dict[str, str | None]  # digests by absolute path; None for a file that was missing
    outputs: dict[str, str]  # digests by path in the baked tree

    def is_current(self, tool: str, source: Path, out_dir: Path) -> bool:
        return (
            self.tool == tool
            and str(source) in self.inputs  # not so when the tree was last baked from another folder
            and all(digest_of(Path(path)) == known for path, known in self.inputs.items())
            and all(digest_of(out_dir / path) == known for path, known in self.outputs.items())
        )


# By the source's path in the source tree.
Ledger = dict[str, Entry]


def tool_digest() -> str:
    return digest(b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.rglob("*.py"))))


def load(out_dir: Path) -> Ledger:
    """A missing or damaged ledger only means that everything is baked again."""
    try:
        entries = json.loads((out_dir / FILE_NAME).read_bytes())
        return {source: Entry(**entry) for source, entry in entries.items()}
    except (FileNotFoundError, ValueError, TypeError, AttributeError):
        return {}


def save(out_dir: Path, ledger: Ledger) -> None:
    entries = {source: asdict(entry) for source, entry in ledger.items()}
    write_atomically(out_dir / FILE_NAME, json.dumps(entries, sort_keys=True).encode())
