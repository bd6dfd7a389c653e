"""Reading and changing the baked tree."""

import os
from pathlib import Path

from .source import digest


def digest_of(path: Path) -> str | None:
    try:
        return digest(path.read_bytes())
    except OSError:
        return None


def write_atomically(path: Path, data: bytes) -> None:
    """A running game sees the old file or the new one. A file that would not change keeps its date."""
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    try:
        partial.write_bytes(data)
        partial.replace(path)
    finally:
        partial.unlink(missing_ok=True)


def remove(root: Path, path: str) -> None:
    """Removes a file under `root`, and the folders that this leaves empty."""
    (root / path).unlink(missing_ok=True)
    folder = (root / path).parent
    while folder != root and folder.is_dir() and not any(folder.iterdir()):
        folder.rmdir()
        folder = folder.parent
