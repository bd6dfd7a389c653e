"""As much of the kind tables as it takes to check a level. Columns are found by their headers."""

import csv
from collections.abc import Callable, Iterator
from dataclasses import dataclass
from typing import TypeVar

from ..source import BakeError, Source

PLAIN_COLOURS = 6

Row = dict[str, str]
Record = TypeVar("Record")


@dataclass(frozen=True)
class PieceKind:
    colour: int
    is_coloured: bool
    is_matchable: bool
    needs_marked_cells: bool
    counts_down: bool
    follow_up: str
    merges_into: str

    @property
    def is_plain(self) -> bool:
        return self.colour <= PLAIN_COLOURS

    @staticmethod
    def read(row: Row) -> "PieceKind":
        return PieceKind(
            colour=int(row["colour"]),
            is_coloured=int(row["colour_variants"]) > 0,
            is_matchable=row["matchable"] == "Y",
            needs_marked_cells=row["role"] in ("1", "2"),
            counts_down=row["role"] == "3",
            follow_up=row["follow_up"],
            merges_into=row["role"].partition("#")[0] if row["removal"] == "2" else "N",
        )


@dataclass(frozen=True)
class CellKind:
    is_hole: bool
    is_coloured: bool
    is_breakable: bool
    follow_up: str

    @staticmethod
    def read(row: Row) -> "CellKind":
        coloured = int(row["colour_variants"]) > 0
        return CellKind(row["hole"] != "N", coloured, row["breakable"] == "Y", row["follow_up"])


@dataclass(frozen=True)
class AttachmentKind:
    end: str | None  # "entrance" or "exit", for a burrow
    pairs: int  # how many of them a level may have
    collects: bool

    @staticmethod
    def read(row: Row) -> "AttachmentKind":
        if row["category"] != "4":
            return AttachmentKind(None, 0, collects=row["category"] == "1")
        end = "entrance" if row["detail"] == "1" else "exit"
        return AttachmentKind(end, int(row["file_variants"]), collects=False)


def _read(source: Source, name: str, read_row: Callable[[Row], Record]) -> dict[str, Record]:
    text = source.inputs.read(source.root / "CSV" / name).decode("utf-8-sig", "replace")
    try:
        return {row["key"]: read_row(row) for row in csv.DictReader(text.splitlines(), restval="")}
    except KeyError as error:
        raise BakeError(f"CSV/{name} has no column {error}") from error
    except ValueError as error:
        raise BakeError(f"CSV/{name}: {error}") from error


class Tables:
    def __init__(self, source: Source) -> None:
        self.pieces = _read(source, "GameObj.csv", PieceKind.read)
        self.cells = _read(source, "Grid.csv", CellKind.read)
        self.attachments = _read(source, "Subjoin.csv", AttachmentKind.read)
        self.bosses = _read(source, "Boss.csv", dict)
        self.colours = {key: kind.colour for key, kind in self.pieces.items() if kind.is_plain}


def stages(kinds: dict[str, PieceKind] | dict[str, CellKind], key: str | None) -> Iterator[str]:
    """The kind itself, and then each that it turns into as it is hit."""
    seen = set()
    while key in kinds and key not in seen:
        yield key
        seen.add(key)
        key = kinds[key].follow_up
