"""The symbols that a board is drawn with. Each says something about a position, such as {"piece": "A"}."""

from collections.abc import Collection
from typing import Any

from ..settings import Settings
from .tables import Tables

Facts = dict[str, Any]
Legend = dict[str, Facts]

RANDOM = "random"
NO_PIECE = "none"
# By the names that a level uses, as the letters that an identifier has.
SPECIALS = {"row": "H", "column": "V", "area": "O", "diagonals": "X"}
ACTIONS = {"bomb": "B", "time": "T"}

_SPECIAL_MARKS = {"-": "row", "|": "column", "o": "area", "x": "diagonals"}
_ACTION_MARKS = {"*": "bomb", "+": "time"}
_FENCES = {"^": "W1", "v": "W2", "<": "W3", ">": "W4"}


def _board_symbols(tables: Tables) -> Legend:
    symbols: Legend = {"0": {"piece": NO_PIECE}}
    for key, kind in tables.pieces.items():
        symbols[key] = {"piece": key}
        if kind.is_coloured:
            symbols |= {key + plain.lower(): {"piece": key, "colour": plain} for plain in tables.colours}
    for mark, special in _SPECIAL_MARKS.items():
        symbols["." + mark] = {"special": special}
        symbols |= {key + mark: {"piece": key, "special": special} for key in tables.colours}
    for mark, action in _ACTION_MARKS.items():
        symbols |= {key + mark: {"piece": key, "action": action} for key in tables.colours}
    return symbols


def _cell_symbols(tables: Tables) -> Legend:
    origins = [key for key, kind in tables.pieces.items() if kind.needs_marked_cells]
    symbols: Legend = {"+" + key: {"origin": key} for key in origins}
    for key, kind in tables.cells.items():
        symbols[key] = {"cell": key}
        if kind.is_coloured:
            symbols |= {key + plain.lower(): {"cell": key, "cell_colour": plain} for plain in tables.colours}
    return symbols


def _attachment_symbols(tables: Tables) -> Legend:
    symbols: Legend = {mark: {"attachment": key} for mark, key in _FENCES.items()}
    for key, kind in tables.attachments.items():
        symbols[key] = {"attachment": key}
        letter = "i" if kind.end == "entrance" else "o"
        symbols |= {f"{letter}{pair}": {"attachment": key, "pair": pair} for pair in range(1, kind.pairs + 1)}
    return symbols


def _read_entry(entry: Settings, tables: Tables) -> Facts:
    choices: dict[str, Collection[str]] = {
        "piece": [*tables.pieces, RANDOM, NO_PIECE],
        "colour": tables.colours,
        "special": SPECIALS,
        "action": ACTIONS,
        "cell": tables.cells,
        "cell_colour": tables.colours,
        "origin": tables.pieces,
        "attachment": tables.attachments,
    }
    facts: Facts = {}
    for name in entry.keys():
        if name == "pair":
            facts[name] = entry.take(name, (int,), "a whole number")
        elif name in choices:
            facts[name] = entry.text(name)
            if facts[name] not in choices[name]:
                raise entry.mistake(name, f'cannot be "{facts[name]}" (known: {" ".join(choices[name])})')
    return facts


def read_legends(level: Settings, tables: Tables) -> dict[str, Legend]:
    """One for each grid. The level's own symbols hold in all of them, and come before the usual ones."""
    entries = level.table("legend") or Settings({})
    own = {symbol: _read_entry(entries.table(symbol), tables) for symbol in entries.keys()}
    # Holes may be repeated in the other grids, so that all three show the board's shape.
    blanks: Legend = {".": {}, "_": {"cell": "E"}, "#": {"cell": "W"}}
    usual = {"board": _board_symbols, "cells": _cell_symbols, "attachments": _attachment_symbols}
    return {grid: blanks | symbols(tables) | own for grid, symbols in usual.items()}
