"""A level's board: its grids laid over one another, checked, and written as the game's three layers."""

from collections import Counter
from dataclasses import dataclass
from typing import Any

from ..settings import Settings
from ..source import BakeError
from .legend import ACTIONS, NO_PIECE, RANDOM, SPECIALS, Facts, Legend, read_legends
from .tables import Tables

# A longer side would not fit the screen.
LONGEST_SIDE = 9
COLOUR_BOMB = "CQ"


@dataclass(frozen=True)
class Position:
    row: int
    column: int
    piece: str = RANDOM
    colour: str | None = None
    special: str | None = None
    action: str | None = None
    cell: str = "X"
    cell_colour: str | None = None
    origin: str | None = None
    attachment: str | None = None
    pair: int = 0

    def mistake(self, reason: str) -> BakeError:
        return BakeError(f"row {self.row + 1}, column {self.column + 1}: {reason}")


def _read_grid(level: Settings, name: str, legend: Legend) -> list[list[Facts]]:
    rows = [line.split() for line in level.text(name).splitlines() if line.strip()]
    if not rows or max(len(rows), len(rows[0])) > LONGEST_SIDE:
        raise level.mistake(name, f"must have 1 to {LONGEST_SIDE} rows and columns")
    for number, row in enumerate(rows, 1):
        if len(row) != len(rows[0]):
            raise level.mistake(name, f"has {len(row)} symbols in row {number} but {len(rows[0])} in row 1")
        for symbol in row:
            if symbol not in legend:
                raise level.mistake(name, f"has the unknown symbol `{symbol}` in row {number}")
    return [[legend[symbol] for symbol in row] for row in rows]


def _combine(row: int, column: int, layers: list[Facts]) -> Position:
    facts: Facts = {}
    for layer in layers:
        for name, value in layer.items():
            if facts.setdefault(name, value) != value:
                raise Position(row, column).mistake(f"the {name} is given as both {facts[name]} and {value}")
    return Position(row, column, **facts)


def _check_piece(at: Position, tables: Tables) -> None:
    kind = tables.pieces.get(at.piece)
    is_plain = kind is not None and kind.is_plain
    if at.colour and not (kind and kind.is_coloured):
        raise at.mistake(f"the piece {at.piece} takes no colour")
    if at.special and not (is_plain or at.piece == RANDOM):
        raise at.mistake(f"the piece {at.piece} cannot be a special")
    if at.action and not is_plain:
        raise at.mistake(f"the piece {at.piece} cannot carry an action")
    if at.action and at.special:
        raise at.mistake("a special would set off its action before the level starts")


def _check_cell(at: Position, tables: Tables) -> None:
    kind = tables.cells[at.cell]
    if at.cell_colour and not kind.is_coloured:
        raise at.mistake(f"the cell {at.cell} takes no colour")
    if kind.is_hole and (at.piece not in (RANDOM, NO_PIECE) or at.special or at.origin or at.attachment):
        raise at.mistake("nothing can stand on a hole")
    if at.origin and not tables.pieces[at.origin].needs_marked_cells:
        raise at.mistake(f"the piece {at.origin} does not come from marked cells")
    if at.origin and at.attachment and tables.attachments[at.attachment].collects:
        raise at.mistake("a basket on a marked cell would take piece after piece for ever")


def _check_burrows(positions: list[Position], tables: Tables) -> None:
    ends: Counter[tuple[int, str]] = Counter()
    for at in positions:
        kind = tables.attachments.get(at.attachment)
        if kind and kind.end:
            if not 1 <= at.pair <= kind.pairs:
                raise at.mistake(f"a burrow needs a pair number from 1 to {kind.pairs}")
            ends[at.pair, kind.end] += 1
        elif at.pair:
            raise at.mistake("only a burrow has a pair number")
    for pair, _ in ends:
        if (ends[pair, "entrance"], ends[pair, "exit"]) != (1, 1):
            raise BakeError(f"burrow {pair} must have one entrance and one exit")


def _matches_as(at: Position, tables: Tables) -> str | None:
    kind = tables.pieces.get(at.piece)
    if kind is None or not kind.is_matchable:
        return None
    return at.colour if kind.is_coloured else at.piece


def _check_no_line(rows: list[list[Position]], tables: Tables) -> None:
    """The game would break a line up with random pieces, and so not show the board that was drawn."""
    for line in [*rows, *zip(*rows)]:
        for three in zip(line, line[1:], line[2:]):
            first, second, third = (_matches_as(at, tables) for at in three)
            if first is not None and first == second == third:
                raise three[0].mistake("a line of three starts here")


class Board:
    def __init__(self, level: Settings, tables: Tables) -> None:
        legends = read_legends(level, tables)
        drawn = ["board", *(name for name in ("cells", "attachments") if name in level.keys())]
        grids = {name: _read_grid(level, name, legends[name]) for name in drawn}
        height, width = len(grids["board"]), len(grids["board"][0])
        for name, grid in grids.items():
            if (len(grid), len(grid[0])) != (height, width):
                raise level.mistake(name, f"must have {height} rows of {width}, like the board")

        self._tables = tables
        self._rows = [
            [_combine(row, column, [grid[row][column] for grid in grids.values()]) for column in range(width)]
            for row in range(height)
        ]
        self.positions = [at for row in self._rows for at in row]
        for at in self.positions:
            _check_piece(at, tables)
            _check_cell(at, tables)
        _check_burrows(self.positions, tables)
        _check_no_line(self._rows, tables)

    def to_json(self) -> dict[str, Any]:
        return {
            "visibleSize": {"width": len(self._rows[0]), "height": len(self._rows)},
            "tiles": [[self._cell_code(at) for at in row] for row in self._rows],
            "pieces": [[self._piece_code(at) for at in row] for row in self._rows],
            "subjoin": [[f"{at.attachment or '@'}#0#{at.pair}#" for at in row] for row in self._rows],
        }

    def _cell_code(self, at: Position) -> str:
        return f"{at.cell}#{self._tables.colours.get(at.cell_colour, 0)}#{at.origin or 'N'}#"

    def _piece_code(self, at: Position) -> str:
        if at.piece == NO_PIECE or self._tables.cells[at.cell].is_hole:
            return " "
        key = "@" if at.piece == RANDOM else at.piece
        # Without its letter a lantern would only look like one.
        special = "C" if key == COLOUR_BOMB else SPECIALS.get(at.special, "@")
        return f"{key}#{ACTIONS.get(at.action, '@')}#{self._tables.colours.get(at.colour, 0)}#{special}#"
